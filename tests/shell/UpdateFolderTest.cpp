/*
 * Runs the update-folder script for two versions of a folder and expects the second to replace
 * only files that the user has not changed, added or deleted.
 */
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace jarv {
namespace {

TEST(UpdateFolder, ReplacesOnlyWhatTheUserHasLeftAlone)
{
    const test::Sandbox sandbox;
    const auto install = [&](std::string_view version) {
        for (const char* name : {"new/kept", "new/changed", "new/sub dir/deleted"})
            sandbox.Write(name, version);
        // The names are relative, so the sandbox must be the current folder.
        ASSERT_EQ(std::system("'" JARV_SCRIPTS_FOLDER "/update-folder' new mine"), 0);
    };
    install("1");
    sandbox.Write("mine/changed", "the user's");
    sandbox.Write("mine/added", "the user's");
    ASSERT_TRUE(std::filesystem::remove("mine/sub dir/deleted"));
    // The new version brings a file whose name the user has already taken.
    sandbox.Write("new/added", "2");
    install("2");

    EXPECT_EQ(sandbox.Read("mine/kept"), "2");
    EXPECT_EQ(sandbox.Read("mine/changed"), "the user's");
    EXPECT_EQ(sandbox.Read("mine/added"), "the user's");
    EXPECT_EQ(sandbox.Read("mine/sub dir/deleted"), "<missing>");
}

} // namespace
} // namespace jarv
