/*
 * Offers several folders as `XDG_RUNTIME_DIR` and checks whether `FindRuntimeFolder` takes them or
 * falls back to one in `TMPDIR` that carries the user's number. Either way the result must be
 * private.
 */
#include "kit/system/RuntimeFolder.h"

#include "kit/system/FileSystem.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace jarv {
namespace {

namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;

TEST(RuntimeFolder, IsTheSessionsOnlyWhereItIsTheUsersAlone)
{
    test::Sandbox sandbox;
    fs::create_directory(sandbox.Path("tmp"));
    // Set before the first search, so that the fallback is made inside the sandbox; for user 0 it
    // is `tmp/jarv-0`.
    SetEnvironment("TMPDIR", sandbox.Path("tmp"));
    const std::string own = sandbox.Path("own");
    const std::string fallback = sandbox.Path("tmp/jarv-" + std::to_string(geteuid()));
    fs::create_directory(own);
    fs::permissions(own, fs::perms::owner_all);
    fs::create_directory(sandbox.Path("open"));
    fs::permissions(sandbox.Path("open"), fs::perms(0755));
    const bool twoUsers = geteuid() == 0;
    if (twoUsers) {
        fs::create_directory(sandbox.Path("theirs"));
        fs::permissions(sandbox.Path("theirs"), fs::perms::owner_all);
        ASSERT_EQ(chown(sandbox.Path("theirs").c_str(), Nobody, Nobody), 0);
    }

    // `open` fails for its 0755, and the relative `own` fails although the same folder is accepted
    // by its full path. Without a second user the last case repeats the first.
    const struct {
        std::string given, taken;
    } cases[] = {
        {own, own},
        {sandbox.Path("open"), fallback},
        {sandbox.Path("missing"), fallback},
        {"own", fallback},
        {twoUsers ? sandbox.Path("theirs") : own, twoUsers ? fallback : own},
    };
    for (const auto& [given, taken] : cases) {
        SCOPED_TRACE(given);
        SetEnvironment("XDG_RUNTIME_DIR", given);
        const RuntimeFolder folder = FindRuntimeFolder();
        EXPECT_EQ(folder.path, taken);
        EXPECT_TRUE(folder.isPrivate);
    }
    // A folder that was named but does not exist is passed over, not created.
    EXPECT_FALSE(fs::exists(sandbox.Path("missing")));
}

} // namespace
} // namespace jarv
