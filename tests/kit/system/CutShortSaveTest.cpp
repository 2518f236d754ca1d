/*
 * Kills saves and restores partway and checks that a whole text can still be had afterwards, with
 * no drafts left lying about. A child process or a helper does the interrupted work; the test then
 * looks for cut short saves by file name, or sweeps as a program start does, and restores or
 * discards what it finds. A save found is held by its object, so a second search returns nothing
 * while the first result lives. File names are relative, so the tests depend on the sandbox being
 * the current directory.
 */
#include "kit/system/CutShortSave.h"

#include "kit/system/Descriptor.h"
#include "kit/system/Drafts.h"
#include "kit/system/FileSystem.h"
#include "support/Limits.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

namespace jarv {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// With blanks, and with bytes that are no UTF-8.
const std::string Name = "only copy \xff\xfe.c";
// Each text repeats one letter, so the layout of a mixed file shows how far each write got.
const std::string Old(1000, 'o');
// More than is buffered, so that the draft is complete before the kill.
const std::string Fresh(3 << 20, 'n');

/// A file system of its own on a folder, which has room but no inode to spare. Mounting it needs the
/// superuser.
class FolderWithoutInodes {
public:
    explicit FolderWithoutInodes(const std::string& folder) : folder_(folder)
    {
        fs::create_directory(folder);
        // Room for the 3 MiB text but just 16 inodes. Without the privilege the mount fails and
        // IsMounted tells the test to skip.
        mounted_ = mount("none", folder.c_str(), "tmpfs", 0, "size=8m,nr_inodes=16") == 0;
    }
    ~FolderWithoutInodes()
    {
        // Detaching works even while something in the folder is still open.
        if (mounted_)
            umount2(folder_.c_str(), MNT_DETACH);
    }
    // A copy would unmount the folder a second time.
    FolderWithoutInodes(const FolderWithoutInodes&) = delete;
    FolderWithoutInodes& operator=(const FolderWithoutInodes&) = delete;

    bool IsMounted() const { return mounted_; }
    void Fill() const
    {
        // Creates empty files until an open fails, so the test need not know how many inodes are
        // taken. Files that the test itself needs must exist before this.
        for (int file = 0;
             Descriptor::Open(folder_ + "/filler" + std::to_string(file), O_WRONLY | O_CREAT, 0600).IsOpen();
             ++file) {
        }
    }

private:
    std::string folder_;
    bool mounted_ = false;
};

/// Makes a file append-only while it lives, where the file system can.
class AppendOnly {
public:
    explicit AppendOnly(const std::string& path) : file_(Descriptor::Open(path, O_RDONLY))
    {
        // The flags are read first, so that the others are kept, and set_ is true only when both
        // calls worked.
        set_ = ioctl(file_.Number(), FS_IOC_GETFLAGS, &flags_) == 0 &&
               ioctl(file_.Number(), FS_IOC_SETFLAGS, &(flags_ |= FS_APPEND_FL)) == 0;
    }
    ~AppendOnly()
    {
        // Runs while the descriptor is still open, as members are destroyed after this body. With
        // the flag left on, the file could not be removed.
        flags_ &= ~FS_APPEND_FL;
        if (set_)
            ioctl(file_.Number(), FS_IOC_SETFLAGS, &flags_);
    }
    AppendOnly(const AppendOnly&) = delete;
    AppendOnly& operator=(const AppendOnly&) = delete;

    bool IsSet() const { return set_; }

private:
    Descriptor file_;
    int flags_ = 0;
    bool set_ = false;
};

/// Sets a variable while it lives.
class EnvironmentValue {
public:
    EnvironmentValue(const std::string& name, const std::string& value)
        : name_(name), previous_(GetEnvironment(name))
    {
        SetEnvironment(name, value);
    }
    ~EnvironmentValue()
    {
        // A variable that was not set before is removed, which is different from leaving it empty.
        if (previous_)
            SetEnvironment(name_, *previous_);
        else
            unsetenv(name_.c_str());
    }
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

/// Does the work in a child process that is killed as it is about to make its nth system call: true when it
/// died so, false when the work was over first.
bool KilledAtCall(const std::function<bool()>& work, int call)
{
    const pid_t child = fork();
    if (child == 0) {
        // The child stops itself right after asking to be traced, so the parent can set its
        // options before any of the work is done.
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        raise(SIGSTOP);
        // Leaves without running the exit handlers and destructors that the child has copied from
        // the test program.
        _exit(work() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The first option adds 0x80 to the signal of a system call stop, which tells it from a real
    // SIGTRAP; the second kills the child if the test program dies.
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    bool entering = true;
    // A system call stops the child twice, on entry and on return, so entering flips each round
    // and calls counts entries alone.
    for (int calls = 0, signal = 0;; entering = !entering) {
        ptrace(PTRACE_SYSCALL, child, nullptr, signal);
        waitpid(child, &status, 0);
        // The child has ended by itself, so the work had fewer calls than asked for.
        if (!WIFSTOPPED(status))
            return false;
        // Any other stop is a signal on its way, to be let through.
        signal = WSTOPSIG(status) == (SIGTRAP | 0x80) ? 0 : WSTOPSIG(status);
        if (signal != 0)
            entering = !entering;
        else if (entering && ++calls == call) {
            // At the entry stop the call has not been carried out yet, so its effect is missing
            // from what the child leaves.
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return true;
        }
    }
}

class CutShortSaveTest : public testing::Test {
protected:
    /// A second name for the file makes a save write over it in place.
    void WriteLinkedFile() const
    {
        // A save that replaced the file by renaming would break the link and leave the twin with
        // the old text, so reading the twin also shows that the write went in place.
        sandbox.Write(Name, Old);
        fs::create_hard_link(Name, "twin");
    }

    /// Killed halfway through writing the new content over the old.
    void CutShort() const
    {
        WriteLinkedFile();
        // The limit is 1572864 bytes, far beyond the 1000 of the old text, so nothing of the old
        // text is left in the file and it can come only from a draft.
        ASSERT_TRUE(test::SaveKilledAtSize(Name, Fresh, Fresh.size() / 2, test::KillWhile::Committing));
        ASSERT_TRUE(sandbox.Read(Name) == Fresh.substr(0, Fresh.size() / 2));
    }

    void ExpectNoDrafts() const
    {
        // The names are listed in order, and any draft beside the file would be one element too
        // many.
        EXPECT_THAT(ListFiles("."), ElementsAre(Name, "twin"));
        EXPECT_THAT(Elsewhere(), IsEmpty());
    }

    /// The drafts that went elsewhere, and the records of saves.
    std::vector<std::string> Elsewhere() const
    {
        return ListFiles(sandbox.HomePath(".local/state/Jarv/drafts"));
    }

    test::Sandbox sandbox;
};

TEST_F(CutShortSaveTest, EitherWholeTextIsRestoredOnce)
{
    for (const auto& [content, text] :
         {std::pair{CutShortSave::Content::New, &Fresh}, std::pair{CutShortSave::Content::Former, &Old}}) {
        CutShort();
        std::vector<CutShortSave> saves = CutShortSave::Find(Name);
        ASSERT_EQ(saves.size(), 1u);
        EXPECT_TRUE(saves[0].IsTorn());
        EXPECT_TRUE(CutShortSave::Find(Name).empty()) << "offered twice at once";

        EXPECT_TRUE(saves[0].Restore(content));
        EXPECT_TRUE(sandbox.Read("twin") == *text);
        // Gives up the hold on the save; otherwise the empty result below could mean merely that
        // it is still held.
        saves.clear();
        EXPECT_TRUE(CutShortSave::Find(Name).empty());
        ExpectNoDrafts();
        // The next round links this name again, which fails if it exists.
        fs::remove("twin");
    }
}

TEST_F(CutShortSaveTest, WhatTheFileHoldsNowTellsWhetherItIsTorn)
{
    struct Case {
        std::string holds;
        // Without a value no save is offered at all; false means it is offered although the file
        // is not torn.
        std::optional<bool> torn;
    };
    // A torn file is a beginning of the new text, alone or followed by the old text from the same
    // offset on. 400 new and 600 old bytes qualify; with new text once more after byte 700 they do
    // not, nor does a shortened old text. A file that already holds the whole new text needs no
    // offer.
    const Case cases[] = {
        {Fresh, std::nullopt},
        {Old, false},
        {Fresh.substr(0, 400) + Old.substr(400), true},
        {Fresh.substr(0, 2 << 20), true},
        {Fresh.substr(0, 400) + Old.substr(400, 300) + Fresh.substr(0, 300), false},
        {Old.substr(0, 500), false},
        {"what another program wrote", false},
    };
    for (const auto& [holds, torn] : cases) {
        CutShort();
        sandbox.Write(Name, holds);
        std::vector<CutShortSave> saves = CutShortSave::Find(Name);
        ASSERT_EQ(saves.size(), torn.has_value() ? 1u : 0u) << holds.size();
        if (torn) {
            EXPECT_EQ(saves[0].IsTorn(), *torn) << holds.size();
            saves[0].Discard();
        }
        // Discarding removes the drafts and leaves the file as it was.
        EXPECT_TRUE(sandbox.Read(Name) == holds);
        ExpectNoDrafts();
        fs::remove("twin");
    }
}

TEST_F(CutShortSaveTest, ARestoreOfTheFormerTextCutShortIsOfferedAgainWithBothWholeTexts)
{
    const std::string torn = Fresh.substr(0, 400) + Old.substr(400);
    for (const auto& [content, text] :
         {std::pair{CutShortSave::Content::Former, &Old}, std::pair{CutShortSave::Content::New, &Fresh}}) {
        CutShort();
        sandbox.Write(Name, torn);
        // Killed while it writes the former text back: the file holds old, new and old text.
        const pid_t child = fork();
        if (child == 0) {
            // The default action of SIGXFSZ writes a core file, which would land among the files
            // the test counts.
            const rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            std::vector<CutShortSave> saves = CutShortSave::Find(Name);
            // Ended by the signal of the limit, as a program is that has no handler of its own for it.
            std::signal(SIGXFSZ, [](int signal) {
                std::signal(signal, SIG_DFL);
                raise(signal);
            });
            // Set after the search, so that it stops the write of the restore at byte 200.
            const test::FileSizeLimit limit(200);
            _exit(saves.size() == 1 && saves[0].Restore(CutShortSave::Content::Former) ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
        // 200 bytes written back, then the new text up to 400, then the old text that the first
        // save had not reached.
        ASSERT_TRUE(sandbox.Read(Name) == Old.substr(0, 200) + Fresh.substr(200, 200) + Old.substr(400));

        std::vector<CutShortSave> saves = CutShortSave::Find(Name);
        ASSERT_EQ(saves.size(), 1u);
        EXPECT_TRUE(saves[0].IsTorn());
        EXPECT_TRUE(saves[0].Restore(content));
        EXPECT_TRUE(sandbox.Read("twin") == *text);
        saves.clear();
        ExpectNoDrafts();
        fs::remove("twin");
    }
}

TEST_F(CutShortSaveTest, AKillAtAnyPointOfARestoreAroundATakenNameLeavesBothWholeTextsToOffer)
{
    // Each round kills one system call later, until a restore runs to its end; by then a kill has
    // been tried at each call on the way.
    for (int call = 1;; ++call) {
        SCOPED_TRACE(call);
        CutShort();
        // Not a draft of Jarv's, so it is never removed: the former text has to go back under another name.
        for (const std::string& name : ListFiles(".")) {
            if (name.ends_with(".old"))
                fs::create_directory(name.substr(0, name.size() - 4) + ".back");
        }
        const bool killed = KilledAtCall(
            [] {
                std::vector<CutShortSave> saves = CutShortSave::Find(Name);
                return saves.size() == 1 && saves[0].Restore(CutShortSave::Content::Former);
            },
            call);

        std::vector<CutShortSave> saves = CutShortSave::Find(Name);
        // Nothing is found when the restore had already finished; otherwise it is done again from
        // what the kill left.
        if (!saves.empty()) {
            EXPECT_TRUE(saves[0].IsTorn()) << call;
            EXPECT_TRUE(saves[0].Restore(CutShortSave::Content::Former)) << call;
        }
        // A kill just as the copies were whole leaves the first drafts too, which the file now matches.
        saves.clear();
        for (CutShortSave& save : CutShortSave::Find(Name))
            save.Discard();
        EXPECT_TRUE(sandbox.Read("twin") == Old) << call;
        ExpectNoDrafts();
        // The directory that blocks the name must have survived the restore and the clearing up.
        EXPECT_EQ(ListDirectories(".").size(), 1u) << call;
        for (const auto& entry : fs::directory_iterator("."))
            fs::remove_all(entry);
        // A failure ends the loop too, as the rounds after it would mostly repeat it.
        if (!killed || HasFailure())
            break;
    }
}

TEST_F(CutShortSaveTest, KillsBeforeTheFileWasTouchedLeaveNothingToOffer)
{
    struct Case {
        bool linked;
        test::KillWhile when;
    };
    // With a second name, the save first copies the 1000 old bytes and is stopped at 500. Without
    // one, it is stopped at 500 while drafting the new text.
    for (const auto& [linked, when] :
         {Case{true, test::KillWhile::Committing}, Case{false, test::KillWhile::Drafting}}) {
        WriteLinkedFile();
        if (!linked)
            fs::remove("twin");
        // Too little room for a copy of the old content, or for the new draft.
        ASSERT_TRUE(test::SaveKilledAtSize(Name, Fresh, Old.size() / 2, when));
        EXPECT_EQ(sandbox.Read(Name), Old);
        // Makes sure that the kill really left a draft, so that the search below has something to
        // clear away.
        EXPECT_GT(ListFiles(".").size(), linked ? 2u : 1u);

        EXPECT_TRUE(CutShortSave::Find(Name).empty());
        if (linked)
            ExpectNoDrafts();
        else
            EXPECT_THAT(ListFiles("."), ElementsAre(Name));
        // Does nothing in the round where the name is already gone; remove does not throw for a
        // missing file.
        fs::remove("twin");
    }
}

TEST_F(CutShortSaveTest, AKillAtAnyPointOfASaveOfJarvsOwnFileLeavesNothingThatTheNextStartDoesNotPutRight)
{
    // A lone file is replaced by renaming, one with a second name is written over in place, and a
    // first save has no file to begin with.
    enum class Save { Rename, InPlace, First };
    const std::string fresh = "[Editor Options]\nTabSize=4\n";
    for (const Save save : {Save::Rename, Save::InPlace, Save::First}) {
        for (int call = 1;; ++call) {
            if (save != Save::First)
                sandbox.Write(Name, Old);
            if (save == Save::InPlace)
                fs::create_hard_link(Name, "twin");
            const bool killed = KilledAtCall([&] { return WriteFile(Name, fresh); }, call);
            // The sweep settles saves of the program's own files without asking, so it names none
            // to offer.
            EXPECT_THAT(CutShortSave::Sweep(), IsEmpty());
            const std::string left = sandbox.Read(Name);
            // The file must hold one text whole: the new one, or what was there before, which for
            // a first save is no file.
            EXPECT_TRUE(left == fresh || left == (save == Save::First ? "<missing>" : Old)) << call;
            for (const std::string& file : ListFiles("."))
                EXPECT_FALSE(file.starts_with(".jarv-")) << call << ' ' << file;
            EXPECT_THAT(Elsewhere(), IsEmpty()) << call;
            for (const std::string& file : ListFiles("."))
                fs::remove(file);
            if (!killed || HasFailure())
                break;
        }
    }
}

TEST_F(CutShortSaveTest, DraftsOfOtherFilesAndOfSavesStillGoingOnAreLeftAlone)
{
    CutShort();
    sandbox.Write("other.c", Old);
    EXPECT_TRUE(CutShortSave::Find("other.c").empty());
    std::vector<CutShortSave> saves = CutShortSave::Find(Name);
    ASSERT_EQ(saves.size(), 1u);
    saves[0].Discard();
    fs::remove("other.c");

    // The first pipe tells the test that the draft has been written, the second tells the saver to
    // commit. Between the two the save is surely still going on.
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    char signal = 0;
    const pid_t saver = fork();
    if (saver == 0) {
        SafeFile file(Name);
        file.Write(Old);
        write(ready[1], "+", 1);
        read(go[0], &signal, 1);
        _exit(file.Commit() ? 0 : 1);
    }
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    // The process that writes this draft is alive, so neither a search nor a sweep may take the
    // draft from it.
    EXPECT_TRUE(CutShortSave::Find(Name).empty());
    EXPECT_TRUE(CutShortSave::Sweep().empty());
    ASSERT_EQ(write(go[1], "+", 1), 1);
    int status = 0;
    waitpid(saver, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The file held half of the new text until now, so the old text shows that the commit went
    // through.
    EXPECT_EQ(sandbox.Read(Name), Old);
    ExpectNoDrafts();
    for (const int end : {ready[0], ready[1], go[0], go[1]})
        close(end);
}

TEST_F(CutShortSaveTest, ASaveIntoAFolderThatTakesNoNewFileIsFoundByEveryStart)
{
    const FolderWithoutInodes folder("full");
    if (!folder.IsMounted())
        GTEST_SKIP() << "mounting a file system needs the superuser";
    const std::string name = "full/" + Name;
    // Written before the folder is filled, as no file can be created there afterwards.
    sandbox.Write(name, Old);
    folder.Fill();
    fs::create_directories("one start's/another start's");
    {
        // The save and the search run with different temporary folders, so the drafts must be
        // found without help from TMPDIR. The block ends the first setting before the second
        // begins.
        const EnvironmentValue temporary("TMPDIR", sandbox.Path("one start's"));
        ASSERT_TRUE(test::SaveKilledAtSize(name, Fresh, Fresh.size() / 2, test::KillWhile::Committing));
    }
    ASSERT_TRUE(sandbox.Read(name) == Fresh.substr(0, Fresh.size() / 2));

    const EnvironmentValue temporary("TMPDIR", sandbox.Path("one start's/another start's"));
    std::vector<CutShortSave> saves = CutShortSave::Find(name);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_TRUE(saves[0].IsTorn());
    EXPECT_TRUE(saves[0].Restore(CutShortSave::Content::New));
    EXPECT_TRUE(sandbox.Read(name) == Fresh);
    EXPECT_THAT(Elsewhere(), IsEmpty());
}

TEST_F(CutShortSaveTest, ASaveThatCouldNotWriteTheFileLeavesNothingBehind)
{
    WriteLinkedFile();
    // Comes after the second name is made, because an append-only file cannot be linked.
    const AppendOnly appendOnly(Name);
    if (!appendOnly.IsSet())
        GTEST_SKIP() << "the file system has no append-only files";
    // The second save also meets whatever the first one might have left behind.
    for (int save = 0; save < 2; ++save)
        EXPECT_FALSE(WriteFile(Name, Fresh));
    EXPECT_EQ(sandbox.Read(Name), Old);
    ExpectNoDrafts();
    EXPECT_TRUE(CutShortSave::Find(Name).empty());
}

TEST_F(CutShortSaveTest, TheTextOfAFirstSaveCutShortIsOfferedAtTheNextOpenOfItsName)
{
    ASSERT_TRUE(
        test::SaveKilledAtSize(Name, Fresh, Fresh.size() / 2, test::KillWhile::Drafting, Whose::Users));
    // The one file is the draft, since the name itself has never been written.
    EXPECT_THAT(ListFiles("."), SizeIs(1));
    EXPECT_TRUE(CutShortSave::Find("other.c").empty());

    std::vector<CutShortSave> saves = CutShortSave::Find(Name);
    ASSERT_EQ(saves.size(), 1u);
    ASSERT_TRUE(saves[0].IsUnsaved());
    std::string unsaved(Fresh.size(), '\0');
    ASSERT_TRUE(saves[0].UnsavedText().Rewind());
    // Cuts the buffer to the bytes really read. A failed read gives an empty text, which the
    // comparison then rejects.
    unsaved.resize(saves[0].UnsavedText().Read(unsaved).value_or(0));
    EXPECT_TRUE(unsaved == Fresh.substr(0, Fresh.size() / 2));
    EXPECT_TRUE(CutShortSave::Find(Name).empty()) << "offered twice at once";
    saves[0].Discard();
    EXPECT_THAT(ListFiles("."), IsEmpty());
    EXPECT_THAT(Elsewhere(), IsEmpty());
}

TEST_F(CutShortSaveTest, TheNextStartPutsJarvsOwnFilesRightAndNamesTheUsersToOffer)
{
    enum class Save { InPlace, Rename, First };
    struct Case {
        Whose whose;
        Save save;
        bool offered;
        // "<missing>" is what the sandbox reads for a file that does not exist.
        std::string left; ///< In the file after the sweep.
    };
    const std::string torn = Fresh.substr(0, Fresh.size() / 2);
    // For the program's own file the sweep finishes a torn write with the new text and drops an
    // unfinished draft. A user's file stays torn until the user chooses, and the draft of a first
    // save is offered because no other copy exists; after a save by renaming the old file is
    // whole, so nothing is offered.
    const Case cases[] = {
        {Whose::Jarvs, Save::InPlace, false, Fresh},     {Whose::Jarvs, Save::Rename, false, Old},
        {Whose::Jarvs, Save::First, false, "<missing>"}, {Whose::Users, Save::InPlace, true, torn},
        {Whose::Users, Save::Rename, false, Old},        {Whose::Users, Save::First, true, "<missing>"},
    };
    for (const auto& [whose, save, offered, left] : cases) {
        if (save != Save::First)
            WriteLinkedFile();
        if (save == Save::Rename)
            fs::remove("twin");
        // Only a save in place writes to the file itself, so the other two are stopped while they
        // draft.
        const auto when = save == Save::InPlace ? test::KillWhile::Committing : test::KillWhile::Drafting;
        ASSERT_TRUE(test::SaveKilledAtSize(Name, Fresh, Fresh.size() / 2, when, whose));

        const std::vector<std::string> files = CutShortSave::Sweep();
        // The save was made under a relative name, but the sweep gives the full path.
        EXPECT_EQ(files, offered ? std::vector{sandbox.Path(Name)} : std::vector<std::string>{});
        EXPECT_TRUE(sandbox.Read(Name) == left) << sandbox.Read(Name).size();
        std::vector<CutShortSave> saves = CutShortSave::Find(Name);
        EXPECT_EQ(saves.size(), offered ? 1u : 0u);
        // Clears away what was offered, so that the checks below find no draft in any of the
        // cases.
        for (CutShortSave& cutShort : saves)
            cutShort.Discard();
        for (const std::string& file : ListFiles("."))
            EXPECT_FALSE(file.starts_with(".jarv-")) << file;
        EXPECT_THAT(Elsewhere(), IsEmpty());
        fs::remove(Name);
        fs::remove("twin");
    }
}

} // namespace
} // namespace jarv
