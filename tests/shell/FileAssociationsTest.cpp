/*
 * Runs RegisterFileAssociations inside a sandbox and checks the desktop entry and the list of
 * default programs that it writes. Some answers come from the real xdg-mime and xdg-open, so the
 * files must make sense to the desktop's tools and not just to these tests. The constructor points
 * the system-wide folders into the sandbox, and each test then sets up who owns which type before
 * it registers the program.
 */
#include "shell/desktop/FileAssociations.h"

#include "kit/system/FileSystem.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace jarv {
namespace {

class FileAssociations : public testing::Test {
protected:
    FileAssociations()
    {
        // Without these two, programs installed on the machine could already own a type and change
        // the results.
        SetEnvironment("XDG_DATA_DIRS", sandbox.Path("system"));
        SetEnvironment("XDG_CONFIG_DIRS", sandbox.Path("etc"));
    }

    std::string DefaultFor(const std::string& type)
    {
        // The shell writes `answer` into the current folder, so this relies on the sandbox being
        // that folder.
        EXPECT_EQ(std::system(("xdg-mime query default " + type + " >answer").c_str()), 0);
        return sandbox.Read("answer");
    }

    test::Sandbox sandbox;
    const std::string entry = sandbox.HomePath(".local/share/applications/JarvEditor.desktop");
    const std::string list = sandbox.HomePath(".config/mimeapps.list");
};

TEST_F(FileAssociations, TakesOnlyTheTypesThatNobodyHas)
{
    sandbox.Write("system/applications/other.desktop", "[Desktop Entry]\nExec=cat %f\n");
    // This claims the C++ header type through the cache alone, with no default set for it
    // anywhere.
    sandbox.Write("system/applications/mimeinfo.cache", "[MIME Cache]\ntext/x-c++hdr=other.desktop;\n");
    // An empty value, as for `text/x-chdr`, leaves the type free. The list also ends in a section
    // header without a line break, which the new entries must not run into.
    sandbox.Write(
        list,
        "# mine\n[Default Applications]\ntext/x-csrc=other.desktop\ntext/x-chdr=\n[Added Associations]");

    RegisterFileAssociations(sandbox.ProgramPath("Jarv"));
    EXPECT_EQ(DefaultFor("text/x-csrc"), "other.desktop\n");
    EXPECT_EQ(DefaultFor("text/x-c++hdr"), "other.desktop\n");
    EXPECT_EQ(DefaultFor("text/x-chdr"), "JarvEditor.desktop\n");
    EXPECT_EQ(DefaultFor("text/x-c++src"), "JarvEditor.desktop\n");
    EXPECT_THAT(sandbox.Read(list), testing::StartsWith("# mine\n"));

    // Registering again must leave both files as they are, so their status is compared and not
    // just their text.
    const auto before = std::pair{StatusOf(entry), StatusOf(list)};
    RegisterFileAssociations(sandbox.ProgramPath("Jarv"));
    EXPECT_EQ(std::pair(StatusOf(entry), StatusOf(list)), before);
}

TEST_F(FileAssociations, TakesWhatFileCallsASourceOnlyWhereItsTypesAreFree)
{
    // The order matters: `taken` is put together in this order and compared as one string.
    constexpr std::string_view types[] = {"text/x-c++src", "text/x-csrc", "text/x-c++hdr",
                                          "text/x-chdr",   "text/x-c++",  "text/x-c"};
    const std::string all = "text/x-c++src text/x-csrc text/x-c++hdr text/x-chdr text/x-c++ text/x-c ";
    const std::string mine = "[Default Applications]\ntext/x-csrc=JarvEditor.desktop\n";
    // Another program's claim on `text/x-c` or `text/x-c++` also keeps Jarv off the source and
    // header types of that language. A claim on one of those, as on `text/x-chdr` in the third
    // case, costs only that type and the general one: `text/x-csrc` is still taken. The first
    // program in an entry is the one that counts, and the user's list goes before the system's.
    const struct {
        std::string user, system, jarvs;
    } cases[] = {
        {mine + "text/x-c++src=JarvEditor.desktop;\ntext/x-chdr=JarvEditor.desktop\n"
                "text/x-c++hdr=JarvEditor.desktop\n",
         "", all},
        {"[Default Applications]\ntext/x-c=other.desktop\n", "", "text/x-c++src text/x-c++hdr text/x-c++ "},
        {"[Default Applications]\ntext/x-chdr=other.desktop;JarvEditor.desktop;\n", "",
         "text/x-c++src text/x-csrc text/x-c++hdr text/x-c++ "},
        {"", "[Default Applications]\ntext/x-c++=other.desktop\n", "text/x-csrc text/x-chdr text/x-c "},
        {mine, "[Default Applications]\ntext/x-csrc=other.desktop\n", all},
    };
    for (const auto& [before, system, jarvs] : cases) {
        SCOPED_TRACE(before + system);
        sandbox.Write(list, before);
        sandbox.Write("etc/mimeapps.list", system);
        RegisterFileAssociations(sandbox.ProgramPath("Jarv"));

        std::string taken;
        for (const std::string_view type : types) {
            // The line break in front and the equals sign behind pin down the whole type, so
            // `text/x-c` is not found in `text/x-csrc`. Jarv must also come first in the entry.
            if (sandbox.Read(list).find('\n' + std::string(type) + "=JarvEditor.desktop") !=
                std::string::npos)
                taken += std::string(type) + ' ';
        }
        EXPECT_EQ(taken, jarvs);
    }
}

TEST_F(FileAssociations, OpensASourceFileWithTheProgram)
{
    const std::string program = sandbox.Write("bin/Jarv", "#!/bin/sh\necho \"$@\" >\"$0.args\"\n");
    const std::string source = sandbox.Write("main.c", "int main(void) { return 0; }\n");
    RegisterFileAssociations(program);
    EXPECT_THAT(sandbox.Read(entry), testing::HasSubstr("\nExec=" + program + " %f\n"));

    // The desktop's own MIME database tells what a source file is.
    const std::string open =
        "chmod +x " + program + " && env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION DISPLAY=:0 " +
        "XDG_DATA_DIRS=$XDG_DATA_DIRS:/usr/share xdg-open " + source + " >/dev/null 2>&1";
    // Without the two desktop variables xdg-open takes its generic route, which looks up the
    // desktop entry itself if a display is set. The added `/usr/share` brings back the MIME
    // database that the fixture's setting hides.
    EXPECT_EQ(std::system(open.c_str()), 0);
    EXPECT_EQ(sandbox.Read("bin/Jarv.args"), source + '\n');
}

TEST_F(FileAssociations, QuotesTheProgramPath)
{
    RegisterFileAssociations("/a b/100%/$\"x\"\n/Jarv");
    // A percent sign is doubled so that it is not read as a field code. `$` and the quotes get one
    // backslash for the quoted argument, doubled by the escaping of the entry's strings, and the
    // line break becomes `\n`.
    EXPECT_THAT(sandbox.Read(entry), testing::HasSubstr(R"( "/a b/100%%/\\$\\"x\\"\n/Jarv" %f)"));
}

TEST_F(FileAssociations, GoesOnlyIntoFoldersOfTheUsersOwn)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can be given another user's folders";
    constexpr uid_t Nobody = 65534;
    const std::string theirs = sandbox.Path("theirs");
    for (const std::string& folder : {theirs, theirs + "/.config", theirs + "/.local/share"}) {
        std::filesystem::create_directories(folder);
        ASSERT_EQ(chown(folder.c_str(), Nobody, Nobody), 0);
    }
    SetEnvironment("XDG_CONFIG_HOME", theirs + "/.config");
    SetEnvironment("XDG_DATA_HOME", theirs + "/.local/share");
    // find succeeds even when it prints nothing; grep turns empty output into a failure.
    const auto made = [&] { return std::system(("find " + theirs + " -mindepth 3 | grep .").c_str()) == 0; };

    RegisterFileAssociations(sandbox.ProgramPath("Jarv"));
    EXPECT_FALSE(made());
    // Folders named by the environment that belong to somebody else are passed over for the usual
    // ones under the home folder.
    EXPECT_THAT(sandbox.Read(entry), testing::HasSubstr("Exec=" + sandbox.ProgramPath("Jarv")));
    EXPECT_THAT(sandbox.Read(list), testing::HasSubstr("text/x-csrc=JarvEditor.desktop"));

    // Now the usual data folder is another user's as well, so no place is left for the entry and
    // the message is the only result.
    std::filesystem::remove(entry);
    ASSERT_EQ(chown(sandbox.HomePath(".local/share").c_str(), Nobody, Nobody), 0);
    testing::internal::CaptureStderr();
    RegisterFileAssociations(sandbox.ProgramPath("Jarv"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Jarv: no folder of this user's own for its desktop entry; it is left out\n");
    EXPECT_FALSE(made());
    EXPECT_EQ(sandbox.Read(entry), "<missing>");
}

} // namespace
} // namespace jarv
