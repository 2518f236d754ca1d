/*
 * Runs the editor with a small library loaded ahead of the C library, whose flock fails with
 * ENOLCK, and checks that saving, compiling and rescuing still work. WithoutLocks builds that
 * library and puts env in front of the usual command, so the test's own process keeps its real
 * locks. LeftBehind then looks for files that a save should have removed.
 */
#include "kit/system/FileSystem.h"
#include "support/Desktop.h"

#include <csignal>
#include <filesystem>

namespace jarv::test {
namespace {

namespace fs = std::filesystem;

class LocklessFileSystem : public DesktopTest {
protected:
    /// The editor as it runs where every lock is refused, as on a network file system without its lock
    /// service.
    std::vector<std::string> WithoutLocks(const std::vector<std::string>& jarv)
    {
        const std::string source = sandbox.Write("../lockless.c", "#include <errno.h>\n"
                                                                  "int flock(int file, int operation)\n"
                                                                  "{\n"
                                                                  "    (void)file;\n"
                                                                  "    (void)operation;\n"
                                                                  "    errno = ENOLCK;\n"
                                                                  "    return -1;\n"
                                                                  "}\n");
        const std::string library = fs::path(source).replace_extension(".so");
        // The exit status is printed after the compiler's messages, so a mere warning fails this
        // as well as an error does.
        EXPECT_EQ(Shell("cc -shared -fPIC -o '" + library + "' '" + source + "' 2>&1; echo $?"), "0\n");
        // The path has slashes in it, so the loader takes that very file and does not search its
        // library folders.
        std::vector<std::string> command{"env", "LD_PRELOAD=" + library};
#ifdef JARV_SANITIZE
        // The sanitizers' own library would have to come first otherwise.
        command.push_back("ASAN_OPTIONS=" + GetEnvironment("ASAN_OPTIONS").value_or("") +
                          ":verify_asan_link_order=0");
#endif
        command.insert(command.end(), jarv.begin(), jarv.end());
        return command;
    }
};

/// Jarv's drafts, and the records of its saves.
std::vector<std::string> LeftBehind(const Sandbox& sandbox)
{
    std::vector<std::string> left;
    for (const std::string& folder :
         {sandbox.Path(""), sandbox.ProgramPath(""), sandbox.HomePath(".local/state/Jarv/drafts")}) {
        for (const std::string& name : ListFiles(folder)) {
            if (name.starts_with(".jarv-") || name.ends_with(".record"))
                left.push_back(name);
        }
    }
    // Names come without their folder; an empty result means that nothing stayed behind in the
    // three folders.
    return left;
}

TEST_F(LocklessFileSystem, StartsSavesAndEndsWhereNoFileCanBeLocked)
{
    sandbox.Write("plain.txt", "one\n");
    sandbox.Write("linked.txt", "two\n");
    fs::create_hard_link("linked.txt", "twin");

    Process editor(WithoutLocks(Jarv({"plain.txt", "linked.txt"})));
    ASSERT_TRUE(WaitForTitle("linked.txt]"));
    Press("x ctrl+s");
    // Both names share one file. Had the save put a new file in the place of linked.txt, twin
    // would still read "two".
    EXPECT_TRUE(WaitForFile("twin", "xtwo\n"));
    Press("F6");
    ASSERT_TRUE(WaitForTitle("plain.txt]"));
    Press("y ctrl+s");
    EXPECT_TRUE(WaitForFile("plain.txt", "yone\n"));
    Press("alt+f x");
    EXPECT_TRUE(WaitForExit(editor));
    // The settings are written at the exit, so this entry shows that the refused lock did not stop
    // that either.
    EXPECT_NE(sandbox.Read(sandbox.ProgramPath("Jarv.INI")).find("LastDirectoryUsed="), std::string::npos);
    EXPECT_EQ(LeftBehind(sandbox), std::vector<std::string>{});
}

TEST_F(LocklessFileSystem, CompilesWhereNoFileCanBeLocked)
{
    sandbox.Write("hello.c", "int main(void) { return 0; }\n");
    Process editor(WithoutLocks(Jarv({"hello.c"})));
    ASSERT_TRUE(WaitForTitle("hello.c]"));
    // Alt+C marks a column, so the Compiler menu is reached from its neighbour.
    Press("alt+p Left c");
    EXPECT_TRUE(WaitUntil([this] { return FileExists(sandbox.Path("hello.o")); }));
    Press("alt+f x");
    EXPECT_TRUE(WaitForExit(editor));
}

TEST_F(LocklessFileSystem, TheListOfARescueGoesOnceTheUserHasSeenIt)
{
    const std::string list = sandbox.ProgramPath("jbackup/Rescued/Rescued.txt");
    const std::string file = sandbox.Write("a.txt", "one\n");
    {
        Process editor(WithoutLocks(Jarv({"a.txt"})));
        ASSERT_TRUE(WaitForTitle("a.txt]"));
        Type("x");
        // The star says that the change has reached the document. A signal sent sooner could find
        // nothing to rescue.
        ASSERT_TRUE(WaitForTitle("a.txt*]"));
        kill(editor.Id(), SIGTERM);
        ASSERT_TRUE(WaitUntil([&] { return editor.ExitStatus().has_value(); }));
    }
    // A row gives the name of the rescued copy, two spaces and the path of the original in
    // parentheses.
    ASSERT_EQ(sandbox.Read(list), "a.txt  (" + file + ")\n");
    Process next(WithoutLocks(Jarv()));
    // The box has the title of the frame, which shows no document.
    ASSERT_TRUE(WaitUntil(
        [&] { return Shell("xdotool search --onlyvisible --name '^Jarv for Windows$' | wc -l") == "2\n"; }));
    Press("Return");
    // Reading a file that does not exist gives "<missing>", so this waits for the list to be
    // deleted. The rescued copy itself must stay.
    EXPECT_TRUE(WaitForFile(list, "<missing>"));
    EXPECT_EQ(sandbox.Read(sandbox.ProgramPath("jbackup/Rescued/a.txt")), "xone\n");
}

} // namespace
} // namespace jarv::test
