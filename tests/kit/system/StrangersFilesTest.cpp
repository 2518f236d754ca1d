/*
 * Runs saves, and searches for saves cut short, under one user id while another id plants, swaps
 * or takes names in the same folder, then checks whose text ended up where. The tests prepare
 * files as the superuser, act through RunAs in forked children, and judge exit statuses and folder
 * contents in the parent. Some plant between two steps; in the racing ones
 * SaveWhileAStrangerWatches lets both users act at once. Names such as "group" and paths from
 * sandbox.Path must mean the same place, so the sandbox has to be the current directory.
 */
#include "kit/system/CutShortSave.h"
#include "kit/system/Drafts.h"
#include "kit/system/FileSystem.h"
#include "kit/system/SafeFile.h"
#include "support/Limits.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ranges>
#include <set>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace jarv {
namespace {

namespace fs = std::filesystem;

/// The user who runs Jarv is nobody special: the superuser would pass every permission.
constexpr uid_t User = 4242;
constexpr uid_t Stranger = 65534;
/// Both are in it.
constexpr gid_t SharedGroup = 4343;

/// Runs the work in a child process of that user's, and gives its exit status; 128 and the number of the
/// signal when one ended it. A child that waits for ever is ended after a while.
int RunAs(uid_t user, const std::function<int()>& work)
{
    // The answer comes back as an exit status, cut to its low eight bits: a system call's -1
    // arrives as 255. Changes to captured variables stay in the child's copy of the memory, and so
    // would a failed EXPECT, so checks belong in the parent.
    const pid_t child = fork();
    if (child == 0) {
        const gid_t groups[] = {SharedGroup};
        // The groups must be set before the user: once setresuid has given up the superuser's id,
        // the process may no longer change them. The user's number serves as the primary group
        // too.
        if (setgroups(1, groups) != 0 || setresgid(user, user, user) != 0 || setresuid(user, user, user) != 0)
            _exit(125);
        // Work that waits on a pipe or reads without end is killed by SIGALRM, number 14, so RunAs
        // gives 142 and a check for 0 fails instead of hanging.
        alarm(20);
        _exit(work());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

/// A new file that others may read, as a stranger's is: 0 when it is made.
int MakeFile(const std::string& path, std::string_view content)
{
    return Descriptor::Open(path, O_WRONLY | O_CREAT | O_EXCL, 0644).Write(content) ? 0 : 1;
}

/// The files of a folder by name, with their content; a link or a pipe by what it is.
std::map<std::string, std::string> Contents(const std::string& folder)
{
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        // Links are asked about first because is_fifo follows them. Reading comes last: opening a
        // pipe would wait for a writer, and a link to /dev/zero would never come to an end.
        if (entry.is_symlink())
            contents[name] = "link to " + fs::read_symlink(entry).native();
        else if (entry.is_fifo())
            contents[name] = "pipe";
        else
            contents[name] = ReadFile(entry.path()).value_or("<unreadable>");
    }
    return contents;
}

class StrangersFilesTest : public testing::Test {
protected:
    StrangersFilesTest()
    {
        // The constructor runs before SetUp can skip the test, so it has to turn back by itself.
        if (geteuid() != 0)
            return;
        const fs::path work = fs::path(sandbox.Path("")).parent_path();
        for (const fs::path& folder : {work.parent_path(), work})
            fs::permissions(folder, fs::perms(0755));
        // The iterator gives what is inside the home but not the home itself, which therefore gets
        // its own chown afterwards.
        for (const auto& entry : fs::recursive_directory_iterator(sandbox.HomePath("")))
            lchown(entry.path().c_str(), User, User);
        chown(sandbox.HomePath("").c_str(), User, User);
        MakeSharedFolder("sticky");
        MakeSharedFolder("group");
    }

    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "only the superuser can play two users";
    }

    /// Anew: "sticky" as the temporary folder is, and "group" as a project that a group may write.
    static void MakeSharedFolder(const std::string& name)
    {
        fs::remove_all(name);
        fs::create_directory(name);
        const bool sticky = name == "sticky";
        // In the sticky folder anyone may add names, but a file can be renamed or removed only by
        // its owner, the folder's owner or the superuser. In the group folder, mode 0770 lets each
        // member rename or remove the other's files, which the swapping tests depend on.
        chown(name.c_str(), 0, sticky ? 0 : SharedGroup);
        chmod(name.c_str(), sticky ? 01777 : 0770);
    }

    /// A file of that user's, with that mode.
    std::string WriteAs(uid_t owner, const std::string& name, std::string_view content, unsigned mode) const
    {
        // The file's group becomes the owner's own number, not the shared group, so the other user
        // is judged by the last digit of the mode: 0644 lets them read, 0600 does not.
        const std::string path = sandbox.Write(name, content);
        chown(path.c_str(), owner, owner);
        chmod(path.c_str(), mode);
        return path;
    }

    /// A file of the user's in a shared folder, with a second link in the home, which makes a save write over
    /// it in place.
    std::string WriteLinked(const std::string& folder, const std::string& name,
                            std::string_view content) const
    {
        // For "group" and "big.txt" the second name is "group-big.txt" in the home. A link from an
        // earlier round must go first, since create_hard_link fails on a name that exists. A
        // rename over the file would leave the link on the old text, which is why reading the link
        // shows whether the save wrote in place.
        const std::string path = WriteAs(User, sandbox.Path(folder + '/' + name), content, 0644);
        const std::string link = sandbox.HomePath(folder + '-' + name);
        fs::remove(link);
        fs::create_hard_link(path, link);
        return path;
    }

    /// The names that a save of the file would give its drafts, up to the part that nobody can guess.
    static std::string Start(const std::string& path)
    {
        // stat needs search permission on the folder but no read permission on the file, so the
        // stranger's child can work out the start even for a file of mode 0600. The file must
        // exist, as its status goes into the tie.
        struct stat status {};
        stat(path.c_str(), &status);
        const std::string tie = DraftTie(path, status, true);
        return fs::path(path).parent_path() / (".jarv-" + tie + '-');
    }

    /// The user's own folder for drafts elsewhere and the records of saves.
    std::string DraftsFolder() const
    {
        const std::string drafts = sandbox.HomePath(".local/state/Jarv/drafts/");
        fs::create_directories(drafts);
        // The path ends in a slash, so the first parent_path gives "drafts" and the second "Jarv".
        // The superuser may just have made both, and without the chown the user could not write
        // there.
        for (const fs::path& folder :
             {fs::path(drafts).parent_path(), fs::path(drafts).parent_path().parent_path()})
            chown(folder.c_str(), User, User);
        chmod(drafts.c_str(), 0700);
        return drafts;
    }

    /// What the next open of the file offers, and what the next start names.
    static int Offered(const std::string& path)
    {
        // Adds both counts, so 0 means that neither found anything; a child killed by a signal
        // gives more than 128 and fails a check for 0 too. This is not a mere question: a test
        // below expects the user's own useless draft to be gone after it.
        return RunAs(User, [&] {
            return static_cast<int>(CutShortSave::Find(path).size() + CutShortSave::Sweep().size());
        });
    }

    /// The user saves the file while the stranger looks again and again at the names in its folder, until
    /// `watch`, shown each name, gives the stranger's answer. True when the save went through; `came`
    /// tells whether the stranger answered 0 in time.
    static bool
    SaveWhileAStrangerWatches(const std::string& path, const std::string& content, bool& came,
                              const std::function<std::optional<int>(const std::string& name)>& watch)
    {
        // The watcher gets a process of its own because RunAs waits for its child: called
        // directly, it would hold the save back until the watch was over.
        const pid_t stranger = fork();
        if (stranger == 0) {
            _exit(RunAs(Stranger, [&] {
                // The loop does not sleep, as a draft's name may exist just for a moment. Its ten
                // seconds lie below the alarm's twenty, so a stranger who sees nothing answers 1
                // instead of being killed.
                for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                     std::chrono::steady_clock::now() < end;) {
                    for (const std::string& name : ListFiles(fs::path(path).parent_path())) {
                        // An empty answer keeps the watch going. A value ends it, even a failure,
                        // which then makes `came` false. What `watch` remembers lasts from name to
                        // name in this process but does not reach the test.
                        if (const std::optional<int> answer = watch(name))
                            return *answer;
                    }
                }
                return 1;
            }));
        }
        const int saved = RunAs(User, [&] {
            SafeFile file(path, SafeFile::AnyPermissions, Whose::Users);
            file.Write(content);
            return file.Commit() ? 0 : 1;
        });
        int status = 0;
        waitpid(stranger, &status, 0);
        came = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return saved == 0;
    }

    test::Sandbox sandbox;
};

TEST_F(StrangersFilesTest, NothingThatAStrangerPutsBesideAFileIsTakenForADraftOfJarvs)
{
    const std::string theirs = "the stranger's text\n";
    const std::string secret = WriteAs(User, sandbox.HomePath("secret.key"), "the user's secret key\n", 0600);
    struct Row {
        const char* what;
        /// What the stranger puts beside the user's file, given where the drafts' names start.
        std::function<int(const std::string& start)> plant;
        std::string usersText = "the user's own text\n";
    };
    // The 7 stands where a draft has its unguessable part. Each plant adds up the results of its
    // two calls, and each call gives 0 when its name was made.
    const Row rows[] = {
        {"their new text and an empty old one",
         [&](const std::string& start) {
             return MakeFile(start + "7.new", theirs) + MakeFile(start + "7.old", "");
         }},
        {"a link to the user's secret as the new text",
         [&](const std::string& start) {
             return symlink(secret.c_str(), (start + "7.new").c_str()) + MakeFile(start + "7.old", "");
         }},
        {"pipes",
         [&](const std::string& start) {
             return mkfifo((start + "7.new").c_str(), 0666) + mkfifo((start + "7.old").c_str(), 0666);
         }},
        {"a link to a device that never ends as the new text",
         [&](const std::string& start) {
             return symlink("/dev/zero", (start + "7.new").c_str()) + MakeFile(start + "7.old", "");
         },
         ""},
    };
    for (const std::string folder : {"sticky", "group"}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(folder + ": " + row.what);
            const std::string path = WriteAs(User, folder + "/private.txt", row.usersText, 0600);
            ASSERT_EQ(RunAs(Stranger, [&] { return row.plant(Start(path)) == 0 ? 0 : 1; }), 0);
            // Taken after the planting, so the comparison below also shows that no planted name
            // was removed or replaced.
            const auto planted = Contents(folder);

            EXPECT_EQ(Offered(path), 0);
            EXPECT_EQ(sandbox.Read(path), row.usersText);
            EXPECT_EQ(Contents(folder), planted);
            MakeSharedFolder(folder);
        }
    }
}

TEST_F(StrangersFilesTest, AFirstSaveIsNeverOfferedAStrangersText)
{
    for (const std::string folder : {"sticky", "group"}) {
        SCOPED_TRACE(folder);
        const std::string path = sandbox.Path(folder + "/new.txt");
        // There is no file yet whose status could go into the tie, so FirstSaveTie works from the
        // path alone. The rest of the name has the same form as in Start.
        const std::string start = fs::path(path).parent_path() / (".jarv-" + FirstSaveTie(path) + '-');
        ASSERT_EQ(RunAs(Stranger, [&] { return MakeFile(start + "7.new", "the stranger's text\n"); }), 0);
        const auto planted = Contents(folder);

        EXPECT_EQ(Offered(path), 0);
        EXPECT_EQ(sandbox.Read(path), "<missing>");
        EXPECT_EQ(Contents(folder), planted);
    }
}

TEST_F(StrangersFilesTest, AStrangersFileBesideTheDraftThatAKillLeftMakesNoQuestionAndNeitherIsReadAsTheOther)
{
    const std::string usersText(3 << 20, 'u');
    const std::string fresh(3 << 20, 'n');
    struct Row {
        const char* what;
        std::function<int(const std::string& secured)> plant;
    };
    const Row rows[] = {
        {"a copy of the readable file as the old text",
         [&](const std::string& secured) { return MakeFile(secured, usersText); }},
        {"a pipe as the old text", [](const std::string& secured) { return mkfifo(secured.c_str(), 0666); }},
    };
    for (const std::string folder : {"sticky", "group"}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(folder + ": " + row.what);
            const std::string path = WriteAs(User, sandbox.Path(folder + "/shared.txt"), usersText, 0644);
            // The kill is asked for at 1 MiB of a 3 MiB draft, before the file itself is touched.
            // The former text is still whole, so there is nothing to ask the user.
            ASSERT_EQ(RunAs(User,
                            [&] {
                                return test::SaveKilledAtSize(path, fresh, 1 << 20, test::KillWhile::Drafting,
                                                              Whose::Users)
                                           ? 0
                                           : 1;
                            }),
                      0);
            const std::vector<std::string> left = ListFiles(folder);
            ASSERT_EQ(left.size(), 2u);
            const std::string draft =
                sandbox.Path(folder + '/' + (left[0] == "shared.txt" ? left[1] : left[0]));
            // Drops the four characters of ".new": a draft ".jarv-x-y.new" leads to
            // ".jarv-x-y.old", where the same save would keep the old text.
            const std::string secured = draft.substr(0, draft.size() - 4) + ".old";
            ASSERT_EQ(RunAs(Stranger, [&] { return row.plant(secured); }), 0);

            EXPECT_EQ(Offered(path), 0);
            EXPECT_TRUE(sandbox.Read(path) == usersText);
            EXPECT_TRUE(fs::exists(fs::symlink_status(secured)));
            EXPECT_FALSE(fs::exists(draft))
                << "the user's own draft of a save that never touched the file stays";
            MakeSharedFolder(folder);
        }
    }
}

TEST_F(StrangersFilesTest, TheFormerTextIsRestoredAroundANameThatAStrangerTookBesideTheDrafts)
{
    const std::string old(1 << 20, 'o');
    const std::string fresh(3 << 20, 'n');
    const std::string theirs = "the stranger's text\n";
    for (const std::string folder : {"sticky", "group"}) {
        SCOPED_TRACE(folder);
        const std::string path = WriteLinked(folder, "torn.txt", old);
        // The kill is asked for at 1.5 MiB, past the 1 MiB of the former text, while the file is
        // being written over in place. The file then holds neither text whole, and Restore depends
        // on the copy secured under ".old".
        ASSERT_EQ(RunAs(User,
                        [&] {
                            return test::SaveKilledAtSize(path, fresh, fresh.size() / 2,
                                                          test::KillWhile::Committing, Whose::Users)
                                       ? 0
                                       : 1;
                        }),
                  0);
        // The names of the drafts that the kill left show what the restore would rename the old text to.
        ASSERT_EQ(RunAs(Stranger,
                        [&] {
                            for (const std::string& name : ListFiles(folder)) {
                                if (name.ends_with(".old"))
                                    return MakeFile(folder + '/' + name.substr(0, name.size() - 4) + ".back",
                                                    theirs);
                            }
                            return 1;
                        }),
                  0);

        EXPECT_EQ(RunAs(User,
                        [&] {
                            // Find must give one save in spite of the extra name, and Restore must
                            // get by without the ".back" that is taken.
                            std::vector<CutShortSave> saves = CutShortSave::Find(path);
                            return saves.size() == 1 && saves[0].IsTorn() &&
                                           saves[0].Restore(CutShortSave::Content::Former)
                                       ? 0
                                       : 1;
                        }),
                  0);
        EXPECT_TRUE(sandbox.Read(path) == old);
        EXPECT_EQ(Offered(path), 0);
        const auto left = Contents(folder);
        EXPECT_EQ(left.size(), 2u) << "a draft is left";
        EXPECT_EQ(std::ranges::count(left | std::views::values, theirs), 1);
    }
}

TEST_F(StrangersFilesTest, ARecordIsTakenOnlyForADraftOfJarvsBesideItsFileOrInTheFolderForDrafts)
{
    const std::string docs = sandbox.HomePath("docs/");
    const std::string drafts = DraftsFolder();
    const auto record = [](std::string_view stem, std::string_view target) {
        // A record is the bytes UR, a zero byte, the stem, a zero byte and the target. The zero
        // bytes are added as characters, because a literal turned into a string would end at the
        // first one.
        return std::string("UR", 2) + '\0' + std::string(stem) + '\0' + std::string(target);
    };
    struct Row {
        const char* what;
        std::string note;
    };
    // If the first row were believed, the user's report.new and report.old would pass for drafts
    // of docs/report. The last row's stem has the right shape, but lies neither beside its target
    // nor in the folder for drafts.
    const Row rows[] = {
        {"the stem of the user's own files", record(docs + "report", docs + "report")},
        {"a relative stem", record("docs/report", docs + "report")},
        {"a relative target", record(docs + "report", "docs/report")},
        {"a draft's name in another folder",
         record(sandbox.Path(".jarv-0123456789abcdef-0123"), docs + "report")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        for (const char* name : {"report", "report.new", "report.old", "report.copy", "report.back"})
            WriteAs(User, docs + name, std::string("the user's ") + name, 0600);
        WriteAs(User, sandbox.Path(".jarv-0123456789abcdef-0123.new"), "a draft elsewhere", 0600);
        WriteAs(User, sandbox.Path(".jarv-0123456789abcdef-0123.old"), "a draft elsewhere", 0600);
        WriteAs(User, drafts + "save-1.record", row.note, 0600);
        const auto before = Contents(docs);

        EXPECT_EQ(RunAs(User,
                        [&] {
                            // From the home, the relative "docs/report" leads to files that do
                            // exist, so those rows must be refused for being relative and not
                            // because nothing was found.
                            ChangeDirectory(sandbox.HomePath(""));
                            return static_cast<int>(CutShortSave::Sweep().size());
                        }),
                  0);
        EXPECT_EQ(Contents(docs), before);
        EXPECT_EQ(ListFiles(sandbox.Path("")).size(), 2u);
    }
}

TEST_F(StrangersFilesTest, APipeAtARecordsNameIsNotWaitedOn)
{
    const std::string drafts = DraftsFolder();
    // The folder has mode 0700, so the pipe is made by the user. A sweep that waited for a writer
    // would be killed by the alarm and give 142.
    ASSERT_EQ(RunAs(User, [&] { return mkfifo((drafts + "save-1.record").c_str(), 0600); }), 0);
    EXPECT_EQ(RunAs(User, [] { return static_cast<int>(CutShortSave::Sweep().size()); }), 0);
    EXPECT_THAT(ListFiles(drafts), testing::ElementsAre("save-1.record"));
}

TEST_F(StrangersFilesTest, AStrangersFileSwappedForTheDraftInTheMiddleOfASaveIsNeitherWrittenNorRemoved)
{
    const std::string old(32 << 20, 'o');
    const std::string fresh(24 << 20, 'n');
    const std::string theirs = "their 14 bytes";
    // The stranger can miss the moment, so there are up to four attempts, numbered 0 to 3, with an
    // emptied folder before each new one. A miss on the last fails the test.
    for (int attempt = 0;; ++attempt) {
        const std::string path = WriteLinked("group", "big.txt", old);
        WriteAs(Stranger, sandbox.Path("group/theirs"), theirs, 0644);

        // As soon as the old text is being secured, the stranger puts their own file in the new draft's
        // place.
        bool came = false;
        const bool saved = SaveWhileAStrangerWatches(path, fresh, came, [](const std::string& name) {
            // Cuts the five characters of ".copy", so ".jarv-x-y.copy" leads to ".jarv-x-y.new".
            // It is worked out for other names too but not used; for one shorter than five the
            // count wraps to a huge number, and substr takes the whole name.
            const std::string draft = "group/" + name.substr(0, name.size() - 5) + ".new";
            // RENAME_EXCHANGE swaps the two names in one step, so the draft's name is never
            // missing, and the user's draft ends up at group/theirs. The sticky folder would
            // refuse this to the stranger.
            return name.ends_with(".copy") ? std::optional(renameat2(AT_FDCWD, "group/theirs", AT_FDCWD,
                                                                     draft.c_str(), RENAME_EXCHANGE))
                                           : std::nullopt;
        });
        if (!came && attempt < 3) {
            MakeSharedFolder("group");
            continue;
        }
        ASSERT_TRUE(came) << "the stranger never came in time";

        EXPECT_TRUE(saved);
        EXPECT_TRUE(sandbox.Read(path) == fresh);
        EXPECT_TRUE(sandbox.Read(sandbox.HomePath("group-big.txt")) == fresh);
        std::size_t found = 0;
        for (const auto& [name, content] : Contents("group"))
            found += content == theirs;
        EXPECT_EQ(found, 1u) << "the stranger's file is gone";
        break;
    }
}

TEST_F(StrangersFilesTest, NothingThatAStrangerPutsAtTheDraftsNameBeforeItIsRenamedTakesTheFilesPlace)
{
    const std::string fresh(12 << 20, 'n');
    const std::string theirs = "their 14 bytes";
    struct Row {
        const char* what;
        /// What the stranger does to the draft's name.
        std::function<int(const std::string& draft)> swap;
    };
    const Row rows[] = {
        {"their own file",
         [](const std::string& draft) {
             return renameat2(AT_FDCWD, "group/theirs", AT_FDCWD, draft.c_str(), RENAME_EXCHANGE);
         }},
        {"a link to the draft, moved where they can change it",
         [](const std::string& draft) {
             // The target is relative to the link's own folder, so the link leads to group/moved,
             // the very draft. A check that followed links would find the right file and miss the
             // swap.
             return rename(draft.c_str(), "group/moved") + symlink("moved", draft.c_str());
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string path = WriteAs(User, sandbox.Path("group/main.c"), "the user's old text\n", 0644);
        WriteAs(Stranger, sandbox.Path("group/theirs"), theirs, 0644);

        bool came = false;
        const bool saved = SaveWhileAStrangerWatches(path, fresh, came, [&](const std::string& name) {
            return name.ends_with(".new") ? std::optional(row.swap("group/" + name)) : std::nullopt;
        });
        ASSERT_TRUE(came) << "the stranger never came in time";

        EXPECT_TRUE(saved);
        EXPECT_TRUE(sandbox.Read(path) == fresh);
        struct stat status {};
        // Reading through a link would give the new text as well, so lstat looks at the name
        // itself.
        EXPECT_EQ(lstat(path.c_str(), &status), 0);
        EXPECT_TRUE(S_ISREG(status.st_mode));
        EXPECT_EQ(status.st_uid, User);
        std::size_t found = 0;
        for (const auto& [name, content] : Contents("group"))
            found += content == theirs;
        EXPECT_EQ(found, 1u) << "the stranger's file is gone";
        MakeSharedFolder("group");
    }
}

TEST_F(StrangersFilesTest, AFirstSaveNeverReplacesAFileThatSomeoneMadeAtTheNameMeanwhile)
{
    const std::string theirs = "the stranger's text\n";
    const std::string path = sandbox.Path("group/new.c");
    bool came = false;
    // The file is absent when the save starts and appears once the draft does. The commit must
    // then fail and take its draft away, leaving the stranger's file alone in the folder.
    const bool saved =
        SaveWhileAStrangerWatches(path, std::string(12 << 20, 'n'), came, [&](const std::string& name) {
            return name.ends_with(".new") ? std::optional(MakeFile(path, theirs)) : std::nullopt;
        });
    ASSERT_TRUE(came) << "the stranger never came in time";

    EXPECT_FALSE(saved);
    EXPECT_TRUE(sandbox.Read(path) == theirs);
    EXPECT_THAT(ListFiles("group"), testing::ElementsAre("new.c"));
}

TEST_F(StrangersFilesTest, ASaveStepsAroundTheNamesThatAStrangerTakesBesideItsDraft)
{
    const std::string old(16 << 20, 'o');
    const std::string fresh(12 << 20, 'n');
    const std::string theirs = "the stranger's text\n";
    for (const std::string folder : {"sticky", "group"}) {
        SCOPED_TRACE(folder);
        // Written over in place, through the names of the save's other drafts.
        const std::string path = WriteLinked(folder, "big.txt", old);

        // As soon as the new text is being drafted, the stranger takes the names of the drafts to come; and
        // once the old text is being secured under other names, the name that it would take when it is whole.
        std::set<std::string> taken;
        bool came = false;
        const bool saved = SaveWhileAStrangerWatches(path, fresh, came, [&](const std::string& name) {
            const std::string stem = folder + '/' + name.substr(0, name.rfind('.'));
            // The first draft seen, say ".jarv-x-y.new", costs the save three names with that
            // stem. The stem is remembered so that the stranger's own ".copy" is not mistaken for
            // the save's. A ".copy" with another stem is the save's way round; taking its ".old"
            // ends the watch.
            if (taken.empty() && name.ends_with(".new") &&
                MakeFile(stem + ".copy", theirs) + MakeFile(stem + ".old", theirs) +
                        MakeFile(stem + ".back", theirs) ==
                    0)
                taken.insert(stem);
            else if (name.ends_with(".copy") && !taken.contains(stem))
                return std::optional(MakeFile(stem + ".old", theirs));
            return std::optional<int>();
        });
        ASSERT_TRUE(came) << "the stranger never came in time";

        EXPECT_TRUE(saved);
        EXPECT_TRUE(sandbox.Read(path) == fresh);
        EXPECT_TRUE(sandbox.Read(sandbox.HomePath(folder + "-big.txt")) == fresh);
        std::size_t found = 0;
        for (const auto& [name, content] : Contents(folder))
            found += content == theirs;
        // Three names from the first step and one from the second make four; big.txt is the fifth
        // file.
        EXPECT_EQ(found, 4u) << "the stranger's files are gone";
        EXPECT_EQ(ListFiles(folder).size(), 5u) << "a draft is left";
    }
}

} // namespace
} // namespace jarv
