#include "support/Desktop.h"

#include <gmock/gmock.h>

#include <filesystem>

#include <pwd.h>
#include <unistd.h>

namespace jarv::test {
namespace {

namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;
/// Neither the superuser nor nobody.
constexpr uid_t AnotherUser = 12345;
/// Run in a mount namespace of its own: puts the first folder in the place of the second, and runs the rest.
constexpr const char* InPlaceOf = R"(mount --bind "$0" "$1" && shift && exec "$@")";

/// The superuser who keeps a user's environment, as `sudo -E` does. Its own home, the one that the user
/// database gives, is a folder of the test's for as long as the editor runs.
class AnotherUsersHome : public DesktopTest {
protected:
    void SetUp() override
    {
        if (geteuid() != 0 || Shell("unshare --mount true 2>&1 && echo yes") != "yes\n")
            GTEST_SKIP() << "only the superuser can be given another user's home and a home of its own";
        DesktopTest::SetUp();
        // The user must be able to reach the home in the test's folder.
        for (fs::path folder = fs::path(theirs).parent_path(); folder != fs::temp_directory_path();
             folder = folder.parent_path())
            fs::permissions(folder, fs::perms::others_exec, fs::perm_options::add);
    }

    /// Everything in the user's folders, with owner, mode, size and time.
    std::string Listing(const std::string& folders)
    {
        return Shell("find " + folders + " -printf '%p %u %m %s %T@\\n'");
    }

    /// The editor as the superuser, with its own home in its place and what the environment is given.
    std::vector<std::string> Superuser(const std::vector<std::string>& environment) const
    {
        std::vector<std::string> command = {"unshare", "--mount", "--propagation", "private", "sh", "-c",
                                            InPlaceOf, own,       databaseHome,    "env"};
        command.insert(command.end(), environment.begin(), environment.end());
        command.push_back(sandbox.ProgramPath("Jarv"));
        return command;
    }

    /// Opens the Open dialog, whose toolkit keeps settings of its own, and ends the editor.
    void StartAndExit(const std::vector<std::string>& command)
    {
        Process editor(command);
        ASSERT_TRUE(WaitForTitle("Jarv for Windows"));
        Press("alt+f o");
        ASSERT_TRUE(WaitForTitle("Open File"));
        Press("Escape");
        ASSERT_TRUE(WaitForTitle("Jarv for Windows"));
        Press("alt+f x");
        ASSERT_TRUE(WaitForExit(editor));
    }

    const std::string theirs = sandbox.Path("theirs");
    const std::string runtime = sandbox.Path("run");
    const std::string own = sandbox.Path("own");
    const std::string databaseHome = getpwuid(geteuid())->pw_dir;
};

TEST_F(AnotherUsersHome, NothingIsMadeInItAndTheDesktopEntryGoesWhereTheUsersOwnWould)
{
    const std::vector<std::string> unset = {"-u", "XDG_CONFIG_HOME", "-u", "XDG_DATA_HOME",
                                            "-u", "XDG_STATE_HOME",  "-u", "XDG_CACHE_HOME"};
    const std::vector<std::string> named = {
        "XDG_CONFIG_HOME=" + theirs + "/.config", "XDG_DATA_HOME=" + theirs + "/.local/share",
        "XDG_STATE_HOME=" + theirs + "/.local/state", "XDG_CACHE_HOME=" + theirs + "/.cache"};
    const struct {
        std::vector<std::string> folders;
        const std::vector<std::string>& variables;
        std::string sessionFolder;
    } cases[] = {
        {{}, unset, runtime},
        {{".local"}, unset, runtime},
        {{".local", ".config", ".local/share"}, unset, runtime},
        // The runtime folder is missing, as after the user's session ended.
        {{".local", ".config", ".local/share"}, named, theirs + "/.run"},
    };
    for (const auto& [folders, variables, sessionFolder] : cases) {
        SCOPED_TRACE(testing::PrintToString(folders) + (&variables == &named ? " named" : ""));
        for (const std::string& folder : {theirs, runtime, own})
            fs::remove_all(folder);
        fs::create_directory(own);
        fs::permissions(own, fs::perms::owner_all);
        fs::create_directory(theirs);
        for (const std::string& folder : folders)
            fs::create_directories(theirs + '/' + folder);
        fs::create_directory(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
        ASSERT_EQ(Shell("chown -R nobody: " + theirs + ' ' + runtime + " && echo done"), "done\n");
        const std::string before = Listing(theirs + ' ' + runtime);

        std::vector<std::string> environment = variables;
        environment.insert(environment.end(), {"HOME=" + theirs, "XDG_RUNTIME_DIR=" + sessionFolder,
                                               "TMPDIR=" + sandbox.Path("")});
        StartAndExit(Superuser(environment));
        EXPECT_EQ(Listing(theirs + ' ' + runtime), before);
        EXPECT_EQ(Shell("setpriv --reuid=nobody --regid=nogroup --clear-groups mkdir -p " + theirs +
                        "/.local/share " + theirs + "/.local/bin 2>&1 && echo made"),
                  "made\n");
        EXPECT_TRUE(fs::exists(own + "/.local/share/applications/JarvEditor.desktop"));
        EXPECT_TRUE(fs::exists(own + "/.config/QtProject.conf"));
    }
}

TEST_F(AnotherUsersHome, AHomeOfTheUsersOwnGetsTheDesktopEntry)
{
    fs::create_directory(own);
    fs::permissions(own, fs::perms::owner_all);
    StartAndExit(Superuser({}));
    EXPECT_THAT(sandbox.Read(sandbox.HomePath(".local/share/applications/JarvEditor.desktop")),
                testing::HasSubstr("Exec=" + sandbox.ProgramPath("Jarv")));
    EXPECT_TRUE(fs::exists(sandbox.HomePath(".config/QtProject.conf")));
    EXPECT_TRUE(fs::is_empty(own));
}

TEST_F(AnotherUsersHome, AUserWithNoHomeOfItsOwnMakesNothingInOneThatItMayWriteTo)
{
    fs::create_directory(theirs);
    fs::permissions(theirs, fs::perms::all);
    ASSERT_EQ(chown(theirs.c_str(), AnotherUser, AnotherUser), 0);
    const std::string before = Listing(theirs);
    // Somewhere that the user may write, outside the home.
    fs::create_directory(runtime);
    ASSERT_EQ(chown(runtime.c_str(), Nobody, Nobody), 0);
    const std::string errors = runtime + "/errors";
    StartAndExit({"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "sh", "-c",
                  R"(exec env "$0" "$1" "$2" 2>"$3")", "HOME=" + theirs, "TMPDIR=" + runtime,
                  sandbox.ProgramPath("Jarv"), errors});
    EXPECT_EQ(Listing(theirs), before);
    EXPECT_THAT(sandbox.Read(errors),
                testing::AllOf(testing::HasSubstr("no home of its own"),
                               testing::HasSubstr("for its desktop entry; it is left out\n")));
}

} // namespace
} // namespace jarv::test
