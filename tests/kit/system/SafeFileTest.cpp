#include "kit/system/SafeFile.h"

#include "kit/system/FileSystem.h"
#include "support/Limits.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace jarv {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

constexpr uid_t Nobody = 65534;

class SafeFileTest : public testing::Test {
protected:
    static unsigned Permissions(const std::string& path) { return StatusOf(path).value().permissions; }

    static uid_t Owner(const char* path)
    {
        struct stat status {};
        stat(path, &status);
        return status.st_uid;
    }

    test::Sandbox sandbox;
};

TEST_F(SafeFileTest, KeepsTheOldContentUntilCommitted)
{
    sandbox.Write("a", "old");
    {
        SafeFile abandoned("a");
        abandoned.Write("new");
    }
    EXPECT_EQ(sandbox.Read("a"), "old");

    const std::string large(700'000, 'x');
    SafeFile file("a");
    for (const std::string& piece : {std::string("<"), large, std::string(">")})
        file.Write(piece);
    EXPECT_EQ(sandbox.Read("a"), "old");
    EXPECT_TRUE(file.Commit());
    EXPECT_TRUE(sandbox.Read("a") == '<' + large + '>');
    EXPECT_THAT(ListFiles("."), ElementsAre("a"));
}

TEST_F(SafeFileTest, AFullDiskLeavesEverythingAsItWas)
{
    sandbox.Write("plain", "old");
    sandbox.Write("linked", "old");
    fs::create_hard_link("linked", "twin");
    const std::string large(2000, 'x');
    sandbox.Write("large", large);
    fs::create_hard_link("large", "large twin");
    {
        const test::FileSizeLimit limit(1000);
        for (const char* name : {"plain", "linked", "new"})
            EXPECT_FALSE(WriteFile(name, large)) << name;
        EXPECT_FALSE(WriteFile("large", "fits, but the old content cannot be secured"));
    }
    EXPECT_EQ(sandbox.Read("plain"), "old");
    EXPECT_EQ(sandbox.Read("linked"), "old");
    EXPECT_EQ(sandbox.Read("large"), large);
    EXPECT_THAT(ListFiles("."), ElementsAre("large", "large twin", "linked", "plain", "twin"));
}

TEST_F(SafeFileTest, AFailureHalfWayThroughOverwritingInPlaceIsRolledBack)
{
    sandbox.Write("linked", "old");
    fs::create_hard_link("linked", "twin");
    fs::last_write_time("linked", fs::last_write_time("linked") - std::chrono::hours(1));
    const std::optional<FileStatus> before = StatusOf("linked");

    // So large a piece is not buffered: the draft is complete before the room runs out.
    SafeFile file("linked");
    file.Write(std::string(700'000, 'x'));
    {
        const test::FileSizeLimit limit(1000);
        EXPECT_FALSE(file.Commit());
    }
    EXPECT_TRUE(sandbox.Read("twin") == "old");
    EXPECT_EQ(StatusOf("linked"), before);
    EXPECT_THAT(ListFiles("."), ElementsAre("linked", "twin"));
}

TEST_F(SafeFileTest, KeepsLinksAndMode)
{
    fs::permissions(sandbox.Write("sub/real", "the old text"), fs::perms(0751));
    fs::create_symlink("real", "sub/near");
    fs::create_symlink("sub/near", "far");
    ASSERT_TRUE(WriteFile("far", "through links"));
    EXPECT_TRUE(fs::is_symlink("far") && fs::is_symlink("sub/near"));
    EXPECT_EQ(sandbox.Read("sub/real"), "through links");

    fs::create_hard_link("sub/real", "twin");
    ASSERT_TRUE(WriteFile("twin", "short"));
    EXPECT_EQ(sandbox.Read("sub/real"), "short");
    EXPECT_EQ(Permissions("sub/real"), 0751u);

    fs::create_symlink("sub/future", "dangling");
    ASSERT_TRUE(WriteFile("dangling", "made"));
    EXPECT_EQ(sandbox.Read("sub/future"), "made");
}

TEST_F(SafeFileTest, RefusesWhatIsNoWritableFile)
{
    fs::permissions(sandbox.Write("protected", "old"), fs::perms(0444));
    fs::create_directory("directory");
    fs::create_symlink("loop", "loop");
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    for (const char* name : {"protected", "directory", "directory/", "loop", "pipe", "missing/file", ""}) {
        SafeFile file(name);
        file.Write("new");
        EXPECT_FALSE(file.Ok()) << name;
        EXPECT_FALSE(file.Commit()) << name;
    }
    EXPECT_EQ(sandbox.Read("protected"), "old");
}

TEST_F(SafeFileTest, LimitsThePermissionsOfNewAndOldFiles)
{
    umask(022);
    for (const char* name : {"old", "linked"})
        fs::permissions(sandbox.Write(name, ""), fs::perms(0666));
    fs::create_hard_link("linked", "twin");
    for (const char* name : {"new", "old", "linked"}) {
        EXPECT_TRUE(SafeFile(name, 0440).Commit());
        EXPECT_EQ(Permissions(name), 0640u) << name;
    }
    EXPECT_TRUE(WriteFile("unlimited", ""));
    EXPECT_EQ(Permissions("unlimited"), 0644u);
}

TEST_F(SafeFileTest, KeepsTheOwnerWhoeverWrites)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can play two users";

    ASSERT_EQ(chown(sandbox.Write("theirs", "old").c_str(), Nobody, Nobody), 0);
    EXPECT_TRUE(WriteFile("theirs", "new"));
    EXPECT_EQ(Owner("theirs"), Nobody);

    const char* const shared[] = {"open/file", "closed/file"};
    for (const char* name : shared)
        fs::permissions(sandbox.Write(name, "old"), fs::perms(0666));
    for (const char* folder : {"..", ".", "closed"})
        fs::permissions(folder, fs::perms(0755));
    fs::permissions("open", fs::perms::all);
    for (const char* name : shared) {
        ASSERT_EQ(seteuid(Nobody), 0);
        const bool written = WriteFile(name, "new");
        ASSERT_EQ(seteuid(0), 0);
        EXPECT_TRUE(written) << name;
        EXPECT_EQ(sandbox.Read(name), "new");
        EXPECT_EQ(Owner(name), 0u);
    }
}

} // namespace
} // namespace jarv
