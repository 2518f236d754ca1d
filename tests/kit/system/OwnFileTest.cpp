/*
 * Puts files, links, a pipe and a folder into a sandbox and checks which of them `OpenOwnFile`
 * opens. A refusal must come without side effects, so the contents are read again after opening
 * with `O_TRUNC`. The relative names rely on the sandbox being the working folder.
 */
#include "kit/system/OwnFile.h"

#include "kit/system/FileSystem.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jarv {
namespace {

namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;

TEST(OwnFile, OpensOnlyARegularFileOfTheUsersWithOneLinkAndNoAccessForOthers)
{
    test::Sandbox sandbox;
    fs::permissions(sandbox.Write("own", "mine"), fs::perms(0600));
    // Reading by the group is already too much: 0640 is refused where 0600 is accepted.
    fs::permissions(sandbox.Write("readable", "mine"), fs::perms(0640));
    fs::permissions(sandbox.Write("linked", "mine"), fs::perms(0600));
    fs::create_hard_link("linked", "second-link");
    fs::create_symlink("own", "symlink");
    ASSERT_EQ(mkfifo("fifo", 0600), 0);
    fs::create_directory("folder");
    // With 0700 the folder gives others no access, so it has to be refused for not being a regular
    // file.
    fs::permissions("folder", fs::perms(0700));
    // Giving a file away takes the superuser. For anyone else `theirs` does not exist, and opening
    // it below fails because `O_CREAT` is not given.
    const bool twoUsers = geteuid() == 0;
    if (twoUsers) {
        fs::permissions(sandbox.Write("theirs", "theirs"), fs::perms(0600));
        ASSERT_EQ(chown("theirs", Nobody, Nobody), 0);
    }

    EXPECT_TRUE(OpenOwnFile("own", O_RDONLY).IsOpen());
    for (const char* name : {"readable", "linked", "symlink", "fifo", "folder", "missing"})
        EXPECT_FALSE(OpenOwnFile(name, O_RDONLY).IsOpen()) << name;
    // Nothing that fails the rule is shortened, nor is a pipe waited on for a writer.
    for (const char* name : {"readable", "linked", "fifo", "theirs"})
        EXPECT_FALSE(OpenOwnFile(name, O_WRONLY | O_TRUNC).IsOpen()) << name;
    EXPECT_EQ(sandbox.Read("readable"), "mine");
    EXPECT_EQ(sandbox.Read("linked"), "mine");
    if (twoUsers) {
        EXPECT_FALSE(OpenOwnFile("theirs", O_RDONLY).IsOpen());
        EXPECT_EQ(sandbox.Read("theirs"), "theirs");
    }

    EXPECT_TRUE(OpenOwnFile("own", O_WRONLY | O_TRUNC).IsOpen());
    EXPECT_EQ(sandbox.Read("own"), "");
    const Descriptor made = OpenOwnFile("made", O_WRONLY | O_CREAT | O_EXCL);
    ASSERT_TRUE(made.IsOpen());
    EXPECT_EQ(StatusOf("made")->permissions, 0600u);
}

} // namespace
} // namespace jarv
