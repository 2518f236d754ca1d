#include "kit/system/FileSystem.h"
#include "support/Desktop.h"

#include <filesystem>

namespace jarv::test {
namespace {

namespace fs = std::filesystem;

using LocklessFileSystem = DesktopTest;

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
    return left;
}

TEST_F(LocklessFileSystem, StartsSavesAndEndsWhereNoFileCanBeLocked)
{
    // As on a network file system without its lock service.
    const std::string source = sandbox.Write("../lockless.c", "#include <errno.h>\n"
                                                              "int flock(int file, int operation)\n"
                                                              "{\n"
                                                              "    (void)file;\n"
                                                              "    (void)operation;\n"
                                                              "    errno = ENOLCK;\n"
                                                              "    return -1;\n"
                                                              "}\n");
    const std::string library = fs::path(source).replace_extension(".so");
    ASSERT_EQ(Shell("cc -shared -fPIC -o '" + library + "' '" + source + "' 2>&1; echo $?"), "0\n");
    sandbox.Write("plain.txt", "one\n");
    sandbox.Write("linked.txt", "two\n");
    fs::create_hard_link("linked.txt", "twin");

    std::vector<std::string> command{"env", "LD_PRELOAD=" + library};
#ifdef JARV_SANITIZE
    // The sanitizers' own library would have to come first otherwise.
    command.push_back("ASAN_OPTIONS=" + GetEnvironment("ASAN_OPTIONS").value_or("") +
                      ":verify_asan_link_order=0");
#endif
    for (const std::string& part : Jarv({"plain.txt", "linked.txt"}))
        command.push_back(part);
    Process editor(command);
    ASSERT_TRUE(WaitForTitle("linked.txt]"));
    Press("x ctrl+s");
    EXPECT_TRUE(WaitForFile("twin", "xtwo\n"));
    Press("F6");
    ASSERT_TRUE(WaitForTitle("plain.txt]"));
    Press("y ctrl+s");
    EXPECT_TRUE(WaitForFile("plain.txt", "yone\n"));
    Press("alt+f x");
    EXPECT_TRUE(WaitForExit(editor));
    EXPECT_NE(sandbox.Read(sandbox.ProgramPath("Jarv.INI")).find("LastDirectoryUsed="), std::string::npos);
    EXPECT_EQ(LeftBehind(sandbox), std::vector<std::string>{});
}

} // namespace
} // namespace jarv::test
