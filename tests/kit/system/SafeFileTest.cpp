/*
 * Writes files through `SafeFile` and `WriteFile` and checks what is left after success, failure
 * or no commit. Pieces go into a draft, and the name keeps its old content until `Commit`. The
 * commit then either renames the draft over the file or, where that would lose a second link, an
 * attribute or the owner, overwrites the file in place. The tests tell the two apart by the file's
 * identity, its other link or its owner, and many list the folder to see that no draft stays
 * behind.
 */
#include "kit/system/SafeFile.h"

#include "kit/system/FileSystem.h"
#include "support/Limits.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace jarv {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using Attributes = std::map<std::string, std::string>;

constexpr uid_t Nobody = 65534;
/// Lets the program bind a port below 1024.
constexpr std::string_view Capability{
    "\x01\x00\x00\x02\x00\x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", 20};

// The sandbox is made anew for each test and is the working folder, which the relative names rely
// on.
class SafeFileTest : public testing::Test {
protected:
    static unsigned Permissions(const std::string& path) { return StatusOf(path).value().permissions; }

    static uid_t Owner(const char* path)
    {
        struct stat status {};
        stat(path, &status);
        return status.st_uid;
    }

    static FileIdentity Identity(const std::string& path) { return StatusOf(path).value().identity; }

    // Returns void because `ASSERT_EQ` leaves the function with a plain return; it ends this
    // helper, not the test that called it.
    static void Give(const std::string& path, const Attributes& attributes)
    {
        for (const auto& [name, value] : attributes)
            ASSERT_EQ(setxattr(path.c_str(), name.c_str(), value.data(), value.size(), 0), 0) << name;
    }

    // Asks for the size of the list first and then for the list itself; values are fetched in the
    // same two steps, with a failure counting as empty.
    static Attributes AttributesOf(const std::string& path)
    {
        std::string names(listxattr(path.c_str(), nullptr, 0), '\0');
        names.resize(std::max<ssize_t>(listxattr(path.c_str(), names.data(), names.size()), 0));
        Attributes attributes;
        // The names stand one after another, each ended by a zero byte. For `user.note` and
        // `user.second` the list has 22 bytes: the start goes from 0 to 10 and then to 22, which
        // ends the loop.
        for (std::size_t start = 0; start < names.size(); start = names.find('\0', start) + 1) {
            const char* name = names.c_str() + start;
            std::string value(std::max<ssize_t>(getxattr(path.c_str(), name, nullptr, 0), 0), '\0');
            getxattr(path.c_str(), name, value.data(), value.size());
            attributes[name] = value;
        }
        return attributes;
    }

    test::Sandbox sandbox;
};

TEST_F(SafeFileTest, KeepsTheOldContentUntilCommitted)
{
    // The first file is destroyed without a commit, which must drop its draft; the listing at the
    // end would show it.
    sandbox.Write("a", "old");
    {
        SafeFile abandoned("a");
        abandoned.Write("new");
    }
    EXPECT_EQ(sandbox.Read("a"), "old");

    // One piece of 700,000 characters between two of a single character shows that the order holds
    // when sizes differ this much.
    const std::string large(700'000, 'x');
    SafeFile file("a");
    for (const std::string& piece : {std::string("<"), large, std::string(">")})
        file.Write(piece);
    EXPECT_EQ(sandbox.Read("a"), "old");
    EXPECT_TRUE(file.Commit());
    // Compared inside `EXPECT_TRUE`, so that a failure does not print the whole content.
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
        // The new text is below the limit of 1000 bytes, but the file has two links and is
        // overwritten in place. Its old 2000 bytes have to be saved first, and they do not fit.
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
    // Dated an hour back before the status is taken, so that the time of the overwriting cannot
    // equal the old one by chance.
    fs::last_write_time("linked", fs::last_write_time("linked") - std::chrono::hours(1));
    const std::optional<FileStatus> before = StatusOf("linked");

    // So large a piece is not buffered: the draft is complete before the room runs out.
    SafeFile file("linked");
    file.Write(std::string(700'000, 'x'));
    {
        // The limit starts only between the write and the commit. The old three bytes can be saved
        // under it, while the 700,000 new ones run out of room part of the way.
        const test::FileSizeLimit limit(1000);
        EXPECT_FALSE(file.Commit());
    }
    // Read through the other link, which shows that the same file got its content back and not
    // just the name.
    EXPECT_TRUE(sandbox.Read("twin") == "old");
    EXPECT_EQ(StatusOf("linked"), before);
    EXPECT_THAT(ListFiles("."), ElementsAre("linked", "twin"));
}

TEST_F(SafeFileTest, KeepsLinksAndMode)
{
    fs::permissions(sandbox.Write("sub/real", "the old text"), fs::perms(0751));
    fs::create_symlink("real", "sub/near");
    fs::create_symlink("sub/near", "far");
    // The target of `near` counts from its own folder, so `far` leads through `sub/near` to
    // `sub/real`. That file is written and both links stay links.
    ASSERT_TRUE(WriteFile("far", "through links"));
    EXPECT_TRUE(fs::is_symlink("far") && fs::is_symlink("sub/near"));
    EXPECT_EQ(sandbox.Read("sub/real"), "through links");

    fs::create_hard_link("sub/real", "twin");
    // Five characters replace thirteen in place, so the rest of the old text has to be cut off.
    ASSERT_TRUE(WriteFile("twin", "short"));
    EXPECT_EQ(sandbox.Read("sub/real"), "short");
    EXPECT_EQ(Permissions("sub/real"), 0751u);

    fs::create_symlink("sub/future", "dangling");
    // A link to nothing is followed too: its target is created and the link is not replaced.
    ASSERT_TRUE(WriteFile("dangling", "made"));
    EXPECT_EQ(sandbox.Read("sub/future"), "made");
}

TEST_F(SafeFileTest, KeepsExtendedAttributesThroughARename)
{
    // The second value starts with a zero byte, so its length is given; otherwise the string would
    // end up empty.
    Attributes attributes{{"user.note", "keep me"}, {"user.second", std::string("\0binary", 7)}};
    if (geteuid() == 0)
        attributes.insert({{"trusted.note", "root's"}, {"security.capability", std::string(Capability)}});
    const std::string path = sandbox.Write("noted", "old");
    Give(path, attributes);
    const FileIdentity before = Identity(path);

    ASSERT_TRUE(WriteFile(path, std::string(700'000, 'x')));
    // A different identity proves that a new file took the name, so the attributes found on it
    // must have been copied.
    EXPECT_NE(Identity(path), before);
    EXPECT_EQ(AttributesOf(path), attributes);
    EXPECT_THAT(ListFiles("."), ElementsAre("noted"));
}

TEST_F(SafeFileTest, WritesInPlaceWhereAnAttributeCannotBeCopied)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give a file an attribute that its owner cannot";

    // A group of its own would keep the owner from renaming in any case.
    const std::string path = sandbox.Write("capable", "old");
    ASSERT_EQ(chown(path.c_str(), Nobody, getegid()), 0);
    Give(path, {{"user.note", "keep me"}, {"security.capability", std::string(Capability)}});
    // The other user must be able to reach the folder and create files in it; otherwise the
    // missing access alone would rule out a draft there.
    fs::permissions("..", fs::perms(0755));
    fs::permissions(".", fs::perms::all);
    const FileIdentity before = Identity(path);

    ASSERT_EQ(seteuid(Nobody), 0);
    const bool written = WriteFile(path, "new");
    // The superuser's rights come back before the result is checked, so that a failed check cannot
    // leave the following tests running as the other user.
    ASSERT_EQ(seteuid(0), 0);
    EXPECT_TRUE(written);
    EXPECT_EQ(sandbox.Read("capable"), "new");
    // The same identity shows that the file was overwritten and not replaced.
    EXPECT_EQ(Identity(path), before);
    // The capability itself does not survive a write by anyone.
    EXPECT_EQ(AttributesOf(path), (Attributes{{"user.note", "keep me"}}));
    EXPECT_THAT(ListFiles("."), ElementsAre("capable"));
}

TEST_F(SafeFileTest, RefusesWhatIsNoWritableFile)
{
    // The superuser could open a file with 0444 for writing, so for the test to pass there too the
    // mode itself has to be respected.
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

TEST_F(SafeFileTest, AnotherFileAtTheNameBeforeTheCommitIsNeitherWrittenNorWaitedOn)
{
    for (const bool pipe : {false, true}) {
        sandbox.Write("linked", "old");
        fs::create_hard_link("linked", "twin");
        // Begun while the name still leads to the file with two links. The name is then given to
        // something else, and the old file lives on as `twin`.
        SafeFile file("linked");
        file.Write("new");
        fs::remove("linked");
        if (pipe)
            ASSERT_EQ(mkfifo("linked", 0600), 0);
        else
            sandbox.Write("linked", "another file");
        // Opening a pipe for writing can wait forever for a reader. The alarm would then end the
        // process after 20 seconds instead of letting the tests hang.
        alarm(20);
        EXPECT_FALSE(file.Commit()) << pipe;
        alarm(0);
        EXPECT_EQ(sandbox.Read("twin"), "old");
        EXPECT_TRUE(pipe ? fs::is_fifo("linked") : sandbox.Read("linked") == "another file");
        EXPECT_THAT(ListFiles("."), ElementsAre("linked", "twin")) << pipe;
        fs::remove("linked");
        fs::remove("twin");
    }
}

TEST_F(SafeFileTest, InAFolderOfItsOwnReplacesWhatSomeoneElsePutAtTheName)
{
    sandbox.Write("elsewhere", "secret");
    fs::create_symlink("elsewhere", "link");
    fs::permissions(sandbox.Write("linked", "old"), fs::perms(0600));
    fs::create_hard_link("linked", "their-link");
    fs::permissions(sandbox.Write("readable", "old"), fs::perms(0644));
    fs::create_directory("directory");
    for (const char* name : {"link", "linked", "readable"}) {
        // With `Links::Replace` a link is not followed and a second link does not lead to
        // overwriting in place: the name gets a new file, and what it led to before keeps its
        // content.
        SafeFile file(name, SafeFile::OwnerOnly, Whose::Jarvs, Links::Replace);
        file.Write("new");
        ASSERT_TRUE(file.Commit()) << name;
        EXPECT_FALSE(fs::is_symlink(name)) << name;
        EXPECT_EQ(sandbox.Read(name), "new") << name;
        EXPECT_EQ(Permissions(name), 0600u) << name;
    }
    EXPECT_EQ(sandbox.Read("elsewhere"), "secret");
    EXPECT_EQ(sandbox.Read("their-link"), "old");
    // A folder at the name is not replaced.
    EXPECT_FALSE(SafeFile("directory", SafeFile::OwnerOnly, Whose::Jarvs, Links::Replace).Commit());
}

TEST_F(SafeFileTest, LimitsThePermissionsOfNewAndOldFiles)
{
    // Fixes the mask, on which the permissions of new files depend: 0666 without 022 gives the
    // 0644 expected at the end.
    umask(022);
    for (const char* name : {"old", "linked"})
        fs::permissions(sandbox.Write(name, ""), fs::perms(0666));
    fs::create_hard_link("linked", "twin");
    for (const char* name : {"new", "old", "linked"}) {
        EXPECT_TRUE(SafeFile(name, 0440).Commit());
        // The limit of 0440 takes writing from the group and everything from others, but the owner
        // can still write: 0666 becomes 0640.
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
    // Here the other user could create a draft and rename it, but the file would then be theirs.
    // In `closed`, with 0755, they cannot create one at all. Both files allow writing by all, so
    // overwriting in place works and the owner stays 0.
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
