/*
 * Checks which home and which folders are chosen when environment variables point into another
 * user's files. The fixture uses the superuser's rights to give a tree beside the sandbox's home
 * to another id. The tests then set HOME and the XDG variables and compare what OwnHome and
 * UserFolder answer.
 */
#include "kit/system/UserFolders.h"

#include "kit/system/FileSystem.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <filesystem>

#include <pwd.h>
#include <unistd.h>

namespace jarv {
namespace {

namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;

class UserFolders : public testing::Test {
protected:
    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "only the superuser can be given another user's home";
        fs::create_directories(theirs + "/.config");
        fs::create_directories(theirs + "/sub");
        for (const std::string& folder : {theirs, theirs + "/.config", theirs + "/sub"})
            ASSERT_EQ(chown(folder.c_str(), Nobody, Nobody), 0);
    }

    test::Sandbox sandbox;
    // Ends in a slash, unlike `databaseHome`, as the paths joined below show. It must stay
    // declared after `sandbox`, which has to be built first.
    const std::string home = sandbox.HomePath("");
    const std::string theirs = sandbox.Path("theirs");
    const std::string databaseHome = getpwuid(geteuid())->pw_dir;
};

TEST_F(UserFolders, TheHomeIsTheOneThatTheUserOwns)
{
    const struct {
        std::optional<std::string> given;
        std::string own;
    } cases[] = {
        {home, home},           {theirs, databaseHome}, {theirs + "/sub", databaseHome},
        {"home", databaseHome}, {"", databaseHome},     {std::nullopt, databaseHome},
    };
    for (const auto& [given, own] : cases) {
        SCOPED_TRACE(given.value_or("(none)"));
        // An unset variable is a case of its own beside an empty one, so it needs unsetenv.
        if (given)
            SetEnvironment("HOME", *given);
        else
            unsetenv("HOME");
        EXPECT_EQ(OwnHome(), own);
    }
}

TEST_F(UserFolders, AFolderThatAVariableNamesIsTakenOnlyWhereItLeadsIntoTheUsersOwn)
{
    fs::create_directory_symlink(theirs + "/sub", home + "/link");
    sandbox.Write(home + "/file", "");
    const std::string standard = home + ".config";
    // A folder that does not exist yet is judged by where it would lie: elsewhere/config is in the
    // user's home and is taken, missing/config is in the other's tree and is not.
    const struct {
        std::string named, taken;
    } cases[] = {
        {home + ".config", home + ".config"},
        {home + "elsewhere/config", home + "elsewhere/config"},
        {theirs + "/.config", standard},
        {theirs + "/missing/config", standard},
        {home + "link/config", standard},
        // The system takes ".." after the link, not before it.
        {home + "link/../config", standard},
        {home + "file", standard},
        {"config", standard},
        {"", standard},
    };
    SetEnvironment("HOME", home);
    for (const auto& [named, taken] : cases) {
        SCOPED_TRACE(named);
        SetEnvironment("XDG_CONFIG_HOME", named);
        EXPECT_EQ(UserFolder("XDG_CONFIG_HOME", ".config"), taken);
    }

    // With another's HOME, the standard folder is that of the home that the user database gives.
    SetEnvironment("HOME", theirs);
    EXPECT_EQ(UserFolder("XDG_CONFIG_HOME", ".config"), databaseHome + "/.config");
}

TEST_F(UserFolders, NoneWhereTheFolderInTheUsersHomeIsAnothers)
{
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
    SetEnvironment("HOME", home);
    // Another's standard folder gives no answer at all instead of a substitute, while .local/share
    // in the same home is still given.
    ASSERT_EQ(chown((home + ".config").c_str(), Nobody, Nobody), 0);
    EXPECT_EQ(UserFolder("XDG_CONFIG_HOME", ".config"), std::nullopt);
    EXPECT_EQ(UserFolder("XDG_DATA_HOME", ".local/share"), home + ".local/share");
}

} // namespace
} // namespace jarv
