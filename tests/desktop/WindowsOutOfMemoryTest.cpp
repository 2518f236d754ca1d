/*
 * Caps the address space of a running editor and has a script open windows until memory runs out.
 * The editor must answer with a box, stay usable through further attempts and still rescue the
 * typed text when it is ended.
 */
#include "support/Desktop.h"
#include "support/Limits.h"

#include <csignal>
#include <fstream>
#include <string>

namespace jarv::test {
namespace {

using WindowsOutOfMemory = DesktopTest;

/// The address space that the process takes now, in bytes.
long AddressSpaceOf(int process)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives the size in kB after a label of 7 characters. stol skips the blanks and
        // stops at the unit.
        if (line.starts_with("VmSize:"))
            return std::stol(line.substr(7)) * 1024;
    }
    // Reached when the process is gone or its status has no such line.
    return 0;
}

TEST_F(WindowsOutOfMemory, NewWindowsFromAScriptEndInTheNoMemoryBoxAndTheTypedTextStays)
{
    if (!AddressSpaceLimit::CanBeSet)
        GTEST_SKIP() << "the address space cannot be limited here";
    sandbox.Write("a.txt", "text\n");
    sandbox.Write(sandbox.ProgramPath("jScript/w.jm"),
                  "int main() { int i; for (i = 0; i < 3000; i++) FileNew(); }");
    Process editor(Jarv({"a.txt"}));
    ASSERT_TRUE(WaitForTitle("a.txt]"));
    Type("typed ");
    ASSERT_TRUE(WaitForTitle("a.txt*]"));
    // Room for some hundred windows more than it has.
    const long limit = AddressSpaceOf(editor.Id()) + (64L << 20);
    // The limit is 64 MiB above the present size, so the editor keeps what it has. prlimit prints
    // nothing when it succeeds.
    EXPECT_EQ(Shell("prlimit --pid " + std::to_string(editor.Id()) + " --as=" + std::to_string(limit)), "");

    Press("alt+m x");
    ASSERT_TRUE(WaitForTitle("Execute Macro Script"));
    Type("w.jm");
    Press("Return");
    ASSERT_TRUE(WaitForTitle("No Memory"));
    Press("Return");
    ASSERT_TRUE(WaitForTitle("untitled.txt]"));
    // Each window more would leave the toolkit less room to paint in, until it failed.
    for (int more = 0; more < 30; ++more) {
        SCOPED_TRACE(more);
        Press("alt+f n");
        ASSERT_TRUE(WaitForTitle("No Memory"));
        Press("Return");
        ASSERT_TRUE(WaitForTitle("untitled.txt]"));
    }
    EXPECT_FALSE(editor.ExitStatus().has_value());

    kill(editor.Id(), SIGTERM);
    ASSERT_TRUE(WaitUntil([&] { return editor.ExitStatus().has_value(); }));
    // The document typed into before memory ran out is rescued whole.
    EXPECT_EQ(sandbox.Read(sandbox.ProgramPath("jbackup/Rescued/a.txt")), "typed text\n");
}

} // namespace
} // namespace jarv::test
