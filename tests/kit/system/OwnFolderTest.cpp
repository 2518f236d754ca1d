/*
 * Checks that `MakeOwnFolder` creates a folder with 0700, that `KeepOwnFolder` narrows an existing
 * one but creates none, and that links, files and folders of other users are refused.
 */
#include "kit/system/OwnFolder.h"

#include "kit/system/FileSystem.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace jarv {
namespace {

namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;

TEST(OwnFolder, IsMadeForTheUserAloneAndNarrowedWhereItIsTheUsersAndNothingElseCounts)
{
    test::Sandbox sandbox;
    fs::create_directory("open");
    fs::permissions("open", fs::perms(0777));
    fs::create_directory_symlink("open", "link");
    sandbox.Write("file", "");
    const bool twoUsers = geteuid() == 0;
    if (twoUsers) {
        fs::create_directory("theirs");
        fs::permissions("theirs", fs::perms(0777));
        ASSERT_EQ(chown("theirs", Nobody, Nobody), 0);
    }

    EXPECT_FALSE(KeepOwnFolder("missing"));
    EXPECT_FALSE(FileExists("missing"));
    EXPECT_TRUE(MakeOwnFolder("made/"));
    EXPECT_EQ(StatusOf("made")->permissions, 0700u);
    EXPECT_TRUE(KeepOwnFolder("open"));
    EXPECT_EQ(StatusOf("open")->permissions, 0700u);

    // Opened up again, so that narrowing the folder through the link would show as 0700.
    fs::permissions("open", fs::perms(0777));
    // With a slash at the end the system follows the link, so `link/` could pass for a real
    // folder.
    for (const char* name : {"link", "link/", "file"})
        EXPECT_FALSE(MakeOwnFolder(name)) << name;
    EXPECT_EQ(StatusOf("open")->permissions, 0777u);
    if (twoUsers) {
        EXPECT_FALSE(MakeOwnFolder("theirs"));
        EXPECT_EQ(StatusOf("theirs")->permissions, 0777u);
    }
}

} // namespace
} // namespace jarv
