/*
 * Gives the process a home that belongs to another user and checks that it turns to its own, while
 * a child still sees the folders as they were given. `KeepToOwnHome` has to run after the
 * variables are set and before the child starts. The second test checks that a home of the user's
 * own stays unchanged.
 */
#include "kit/system/OwnEnvironment.h"

#include "kit/system/ChildProcess.h"
#include "kit/system/FileSystem.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include <pwd.h>
#include <unistd.h>

namespace jarv {
namespace {

namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;
// `${NAME-none}` prints `none` only for an unset variable, so one that is set but empty would show
// as a difference.
constexpr const char* Report =
    R"(echo "$HOME|${XDG_CONFIG_HOME-none}|$XDG_DATA_HOME|${XDG_CACHE_HOME-none}|$XDG_RUNTIME_DIR|$jPath")";

std::string EnvironmentOfAChild(const test::Sandbox& sandbox)
{
    ChildProcess child({{"sh", "-c", Report}, "", sandbox.Path("child")});
    // The output is complete only once the shell has ended, so the file is not read before there
    // is an exit status.
    while (!child.ExitStatus())
        std::this_thread::yield();
    return sandbox.Read("child");
}

TEST(OwnEnvironment, TheProcessKeepsToTheUsersOwnHomeAndItsChildrenGetTheirsAsTheyWereGiven)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can be given another user's home";
    const test::Sandbox sandbox;
    const std::string theirs = sandbox.Path("theirs");
    fs::create_directories(theirs + "/.config");
    // The folders lie in the sandbox like the user's own, so it is their owner that makes them
    // another's.
    for (const std::string& folder : {theirs, theirs + "/.config"})
        ASSERT_EQ(chown(folder.c_str(), Nobody, Nobody), 0);
    SetEnvironment("HOME", theirs);
    SetEnvironment("XDG_CONFIG_HOME", theirs + "/.config");
    unsetenv("XDG_CACHE_HOME");
    SetEnvironment("XDG_RUNTIME_DIR", theirs);
    // This folder is not among those given away, so it has to stay the same for the process and
    // for the child.
    const std::string data = sandbox.HomePath(".local/share");

    KeepToOwnHome();
    EXPECT_EQ(GetEnvironment("HOME"), getpwuid(geteuid())->pw_dir);
    EXPECT_EQ(GetEnvironment("XDG_CONFIG_HOME"), std::nullopt);
    EXPECT_EQ(GetEnvironment("XDG_DATA_HOME"), data);
    EXPECT_EQ(GetEnvironment("XDG_CACHE_HOME"), std::nullopt);
    EXPECT_EQ(GetEnvironment("XDG_RUNTIME_DIR"), std::nullopt);

    // As the file locator sets it while the program runs.
    SetEnvironment("jPath", "/src");
    EXPECT_EQ(EnvironmentOfAChild(sandbox),
              theirs + '|' + theirs + "/.config|" + data + "|none|" + theirs + "|/src\n");
}

TEST(OwnEnvironment, AnOwnHomeIsLeftAsItIs)
{
    const test::Sandbox sandbox;
    const auto given = [] {
        std::string folders;
        for (const char* name :
             {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
            folders += GetEnvironment(name).value_or("none") + '|';
        return folders;
    };
    const std::string before = given();
    KeepToOwnHome();
    EXPECT_EQ(given(), before);
}

} // namespace
} // namespace jarv
