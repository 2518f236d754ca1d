/*
 * Checks a document's whole life on disk: loading, saving, backing up, reloading and noticing what
 * other programs do to its file. The tests work on real files in a sandbox and compare the
 * document's text with the bytes on disk. Where a question to the user is expected, it is
 * announced together with its answer before the call that raises it. Saves that are killed halfway
 * and limits on file size stand in for crashes and full disks, after which either the old or the
 * new text must still be obtainable.
 */
#include "kit/system/Clock.h"
#include "support/Limits.h"
#include "text/store/MarkedText.h"
#include "text/store/StoreTest.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace jarv::test {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;

class DocumentFileTest : public StoreTest {
protected:
    // After a load the cursor is at the start, so "a" becomes "xa".
    void Modify() { document.CurrentLine().TypeChar('x'); }
    // Changes the time alone. An hour is far more than the resolution of file times, so the
    // difference is sure to be seen.
    void MakeOlder() const { fs::last_write_time("file.c", fs::last_write_time("file.c") - 1h); }
    std::string BackupPath() const { return options.Directory(ProgramDirectory::Backup) + "file.c"; }

    DocumentFile& file = document.File();
};

TEST_F(DocumentFileTest, LineEndsAndCodePagesFollowTheOptions)
{
    // Each row flips at most one option from its installed value. Mixed line ends are read alike
    // and written as LF, or as CR LF with FileWrite, and a last line without an end gets one.
    // FileTrim leaves the document as it is and writes "a\n\n\n" as "a\n\n". The OEM options
    // convert on one way only: 84 becomes E4 in reading, or E4 becomes 84 in writing.
    struct Case {
        bool OptionValues::*flipped;
        std::string_view read;
        std::string_view lines;
        std::string_view written;
    };
    const Case cases[] = {
        {nullptr, "", "", ""},
        {nullptr, "a\r\n\xC3\xA4 \t\n\nend", "a\n\xC3\xA4 \t\n\nend\n", "a\n\xC3\xA4 \t\n\nend\n"},
        {nullptr, "a\n\x1A", "a\n\x1A\n", "a\n\x1A\n"},
        {&OptionValues::FileWrite, "a\nb\n", "a\nb\n", "a\r\nb\r\n"},
        {&OptionValues::FileTrim, "a\n\n\n", "a\n\n\n", "a\n\n"},
        {&OptionValues::FileTrim, "", "", ""},
        {&OptionValues::OEMRead, "\x84\n", "\xE4\n", "\xE4\n"},
        {&OptionValues::OEMWrite, "\xE4\n", "\xE4\n", "\x84\n"},
    };
    const OptionValues installed = options;
    for (const auto& [flipped, read, lines, written] : cases) {
        // Puts back just the option values, so that a flip does not carry over into the next row.
        static_cast<OptionValues&>(options) = installed;
        if (flipped)
            options.*flipped = !(options.*flipped);
        ASSERT_TRUE(Load(read));
        ASSERT_EQ(file.Save(), SaveResult::Saved);
        EXPECT_EQ(Content(), lines);
        EXPECT_EQ(sandbox.Read("file.c"), written);
    }
}

TEST_F(DocumentFileTest, SavingForgetsTheChangesAndTheirUndo)
{
    Load("a\n");
    Modify();
    EXPECT_EQ(file.Save(), SaveResult::Saved);
    EXPECT_FALSE(document.IsModified());
    EXPECT_FALSE(document.GetUndoStore().UndoChangesText());
    EXPECT_FALSE(file.ChangedOnDisk());
}

TEST_F(DocumentFileTest, LongLinesAreWrappedAtTheirLastWordOrFiveFromTheEnd)
{
    user.ExpectMessageBox("lines have been wrapped");
    Load(std::string(1500, 'a') + "\n" + std::string(1000, 'b') + " " + std::string(50, 'c') + "\n");
    // The first line has no space and is cut after 1018 characters, which leaves 482 of the 1500.
    // The second is cut behind its space, which stays at the end of the upper line.
    EXPECT_EQ(Content(), std::string(1018, 'a') + "\n" + std::string(482, 'a') + "\n" +
                             std::string(1000, 'b') + " \n" + std::string(50, 'c') + "\n");
    EXPECT_TRUE(file.WasCutShort());
}

TEST_F(DocumentFileTest, OnlySaveAsWritesADocumentThatIsNotItsFile)
{
    sandbox.Write("other.c", "other\n");
    // One text loses what follows its Ctrl-Z, the other has its NUL replaced, so in both cases the
    // document is not what the file holds. The sv suffix keeps the text beyond the NUL.
    for (const std::string_view content : {"a\x1A dropped\n"sv, "a\0b\n"sv}) {
        if (content[1] == '\0')
            user.ExpectMessageBox("replaced the null characters");
        Load(content);
        // Gives the document a change, so that there is something to save.
        file.InsertFile("other.c", LineNumber{0}, false);

        EXPECT_EQ(file.Save(), SaveResult::Failed);
        EXPECT_NE(status.Message(), "");
        file.Touch();
        EXPECT_EQ(sandbox.Read("file.c"), content);

        EXPECT_TRUE(file.SaveAs(sandbox.Path("copy.c")));
        EXPECT_EQ(sandbox.Read("copy.c"), Content());
        // Since SaveAs the document belongs to copy.c, which holds its whole text, so a plain save
        // works again.
        EXPECT_EQ(file.Save(), SaveResult::Saved);
    }
}

TEST_F(DocumentFileTest, AFailedWriteLeavesTheFileTheNameAndTheChanges)
{
    Load("old\n");
    document.CurrentLine().TypeText(std::string(1000, 'x'));
    // The marked block is 1000 columns wide, so that writing it also runs into the limit of 100
    // bytes below.
    document.MarkColumnBlock({Column{0}, LineNumber{0}}, {Column{1000}, LineNumber{0}});
    sandbox.Write("other.c", "other\n");
    {
        const FileSizeLimit limit{100};
        EXPECT_EQ(file.Save(), SaveResult::Failed);
        EXPECT_FALSE(file.SaveAs(sandbox.Path("other.c")));
        EXPECT_FALSE(WriteMarkToFile(document, sandbox.Path("other.c")));
        EXPECT_FALSE(file.Backup());
    }
    EXPECT_EQ(status.Message(), "Unexpected error opening the '" + sandbox.Path("file.c") + "' file.");
    EXPECT_EQ(sandbox.Read("file.c"), "old\n");
    EXPECT_EQ(sandbox.Read("other.c"), "other\n");
    // A SaveAs that fails must not leave the document under the new name.
    EXPECT_EQ(file.ShortName(), "file.c");
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(document.GetUndoStore().UndoChangesText());
}

TEST_F(DocumentFileTest, AFileTornByASaveCutShortIsOfferedAWholeTextUntilItHasOne)
{
    const std::string old = "old\n";
    const std::string fresh = [] {
        std::string lines;
        // The shift binds more tightly than the comparison, so the text grows to at least 2 MiB.
        while (lines.size() < 2 << 20)
            lines += "a line of the new text\n";
        return lines;
    }();
    // A second name makes the save write over the file in place.
    const auto tear = [&] {
        Load(old);
        fs::create_hard_link("file.c", "twin");
        // A failure here returns from the lambda only; the test itself would go on.
        ASSERT_TRUE(SaveKilledAtSize(file.Name(), fresh, fresh.size() / 2, KillWhile::Committing));
    };
    const std::string question = "The file now holds part of the new text and part of the old one.";

    for (const auto& [answer, text] : {std::pair{Answer::Yes, &fresh}, std::pair{Answer::No, &old}}) {
        tear();
        user.ExpectMessageBox(question, answer);
        ASSERT_TRUE(file.Load());
        EXPECT_TRUE(Content() == *text);
        // No question is expected here, so an answer, whether yes or no, must have settled the
        // matter.
        EXPECT_TRUE(file.Reload());
        // The next round makes this link again, which would throw if it were still there.
        fs::remove("twin");
    }

    tear();
    user.ExpectMessageBox(question, Answer::Yes);
    user.ExpectMessageBox("could not be restored");
    {
        // The restored text is far larger than 1000 bytes, so writing it fails. The whole text
        // must survive that, because the next load offers it again.
        const FileSizeLimit limit{1000};
        file.Load();
    }
    user.ExpectMessageBox(question, Answer::Yes);
    file.Load();
    EXPECT_TRUE(Content() == fresh);
    // The twin has the new text too, so the restore wrote into the same file instead of putting
    // another in its place.
    EXPECT_TRUE(sandbox.Read("twin") == fresh);
}

TEST_F(DocumentFileTest, TheTextOfAFirstSaveCutShortCanBeTheDocumentAtTheNextOpen)
{
    const std::string line = "a line of the new text\n";
    std::string fresh;
    while (fresh.size() < 2 << 20)
        fresh += line;
    // Rounds half the text down to whole lines, so that the document can equal it exactly. With 23
    // bytes a line the text has 2,097,163 bytes; half is 1,048,581, and 45,590 lines make
    // 1,048,570. The division must come before the multiplication.
    const std::string written = fresh.substr(0, fresh.size() / 2 / line.size() * line.size());
    const std::string path = sandbox.Path("new.c");
    const std::string question = "before the file held the text";

    file.SetName(path);
    ASSERT_TRUE(SaveKilledAtSize(path, fresh, written.size(), KillWhile::Drafting, Whose::Users));
    user.ExpectMessageBox(question, Answer::No);
    EXPECT_FALSE(file.Load());
    // A load that fails leaves the document without a name, so it must be given again before each
    // new try.
    file.SetName(path);
    EXPECT_FALSE(file.Load()) << "offered again";

    ASSERT_TRUE(SaveKilledAtSize(path, fresh, written.size(), KillWhile::Drafting, Whose::Users));
    user.ExpectMessageBox(question, Answer::Yes);
    file.SetName(path);
    ASSERT_TRUE(file.Load());
    EXPECT_TRUE(Content() == written);
    EXPECT_TRUE(document.IsModified());
    // Accepting the text fills the document but makes no file. It counts as modified until the
    // save creates one.
    EXPECT_EQ(sandbox.Read("new.c"), "<missing>");
    EXPECT_EQ(file.Save(), SaveResult::Saved);
    EXPECT_TRUE(sandbox.Read("new.c") == written);
    // Neither the refused text nor the accepted one may leave a working file behind.
    for (const std::string& name : ListFiles("."))
        EXPECT_FALSE(name.starts_with(".jarv-")) << name;
}

TEST_F(DocumentFileTest, EscapeInTheQuestionsOfASaveCutShortDecidesNothingAndTheNextOpenAsksAgain)
{
    const std::string line = "a line of the new text\n";
    std::string fresh;
    while (fresh.size() < 2 << 20)
        fresh += line;
    const std::string old = "old\n";
    const std::string torn = fresh.substr(0, fresh.size() / 2);

    Load(old);
    fs::create_hard_link("file.c", "twin");
    ASSERT_TRUE(SaveKilledAtSize(file.Name(), fresh, fresh.size() / 2, KillWhile::Committing));
    const std::string tornQuestion = "The file now holds part of the new text and part of the old one.";
    user.ExpectMessageBoxEscaped(tornQuestion);
    ASSERT_TRUE(file.Load());
    // Loading went ahead with the torn text. Escape neither restored the new text nor discarded
    // it.
    EXPECT_TRUE(sandbox.Read("twin") == torn);
    // Now the file is no longer a mixture of the two texts, so the question changes, while the
    // text that was being saved is still on offer.
    sandbox.Write("file.c", "what another program wrote\n");
    const std::string unsavedQuestion = "The file does not hold the text that was being saved.";
    user.ExpectMessageBoxEscaped(unsavedQuestion);
    ASSERT_TRUE(file.Load());
    EXPECT_EQ(sandbox.Read("twin"), "what another program wrote\n");
    user.ExpectMessageBox(unsavedQuestion, Answer::Yes);
    ASSERT_TRUE(file.Load());
    EXPECT_TRUE(sandbox.Read("twin") == fresh);

    const std::string path = sandbox.Path("new.c");
    const std::string written = fresh.substr(0, fresh.size() / 2 / line.size() * line.size());
    ASSERT_TRUE(SaveKilledAtSize(path, fresh, written.size(), KillWhile::Drafting, Whose::Users));
    const std::string firstSaveQuestion = "before the file held the text";
    user.ExpectMessageBoxEscaped(firstSaveQuestion);
    file.SetName(path);
    // With no file to fall back on, an escaped question makes the load fail, though the text is
    // kept for the next one.
    EXPECT_FALSE(file.Load());
    user.ExpectMessageBox(firstSaveQuestion, Answer::Yes);
    file.SetName(path);
    ASSERT_TRUE(file.Load());
    EXPECT_TRUE(Content() == written);
}

TEST_F(DocumentFileTest, AFileThatCannotBeReadGivesAnEmptyTextThatIsNotSavedOverIt)
{
    // The second opens, and then fails to be read.
    for (const std::string& name : {sandbox.Path("missing.c"), "/proc/self/mem"s}) {
        file.SetName(name);
        EXPECT_FALSE(file.Load());
        // One empty line is left, where an empty file that was read gives no text at all.
        EXPECT_EQ(Content(), "\n");
        EXPECT_EQ(file.Name(), name);
        // The name can still be shown, but does not count as the document's own, which keeps the
        // empty text from being saved over the file.
        EXPECT_FALSE(file.HasName());
    }
}

TEST_F(DocumentFileTest, ReloadKeepsTheCursorAndWithoutAFileTheText)
{
    Given("one\ntw|o");
    Modify();
    sandbox.Write("file.c", "1\n2345\n6\n");
    EXPECT_TRUE(file.Reload());
    // The typed x had moved the cursor to column 3 of the second line, and there it stays in the
    // new text.
    EXPECT_EQ(Draw(document), "1\n234|5\n6");
    EXPECT_FALSE(document.IsModified());

    Modify();
    fs::remove("file.c");
    // A file that is gone is not reported as changed, and a reload that finds none keeps text,
    // changes and name.
    EXPECT_FALSE(file.ChangedOnDisk());
    EXPECT_FALSE(file.Reload());
    EXPECT_EQ(Draw(document), "1\n234x|5\n6");
    EXPECT_TRUE(document.IsModified() && file.HasName());
}

TEST_F(DocumentFileTest, AnInsertedFileArrivesInOrderAndUndoesInOneStep)
{
    sandbox.Write("other.c", "1\n\n2\n");
    for (const bool after : {false, true}) {
        options.InsertAfterCursor = after;
        Given("|a\n");
        EXPECT_TRUE(file.InsertFile("other.c", LineNumber{1}, after));
        EXPECT_EQ(Draw(document), after ? "a\n|\n1\n\n2" : "a\n1\n\n2\n|");
        document.GetUndoStore().Undo();
        EXPECT_FALSE(file.InsertFile("missing.c", LineNumber{1}, false));
        // One undo has taken back the three inserted lines and the cursor's move, and the missing
        // file has added nothing.
        EXPECT_EQ(Draw(document), "|a\n");
    }
}

TEST_F(DocumentFileTest, AChangeOnDiskIsToldOnceAndATouchIsNone)
{
    Load("");
    MakeOlder();
    EXPECT_TRUE(file.ChangedOnDisk());
    // Asking has a side effect: the first call takes note of the change, so the second reports
    // none.
    EXPECT_FALSE(file.ChangedOnDisk());

    const auto before = fs::last_write_time("file.c");
    EXPECT_EQ(file.Touch(), TouchResult::Touched);
    EXPECT_GT(fs::last_write_time("file.c"), before);
    // A touch takes note of the time it sets, so the document's own touch does not look like a
    // change from outside.
    EXPECT_FALSE(file.ChangedOnDisk());

    MakeOlder();
    file.Reload();
    sandbox.Write("file.c", "changed elsewhere\n");
    file.Touch();
    // The touch must not hide what another program wrote before it.
    EXPECT_TRUE(file.ChangedOnDisk());
}

TEST_F(DocumentFileTest, AChangeOnDiskIsWrittenOverOnlyWhenTheUserSaysSo)
{
    // A checkout may change only the time, or put another file of the same size and time in its place. The
    // reload of either has been declined.
    enum class Change { Text, Time, File };
    for (const Change change : {Change::Text, Change::Time, Change::File}) {
        Load("a\n");
        Modify();
        if (change == Change::Text) {
            sandbox.Write("file.c", "theirs\n");
        } else if (change == Change::Time) {
            MakeOlder();
            // This uses up the one report of the change. The save must ask all the same, so it
            // cannot rely on that call.
            EXPECT_TRUE(file.ChangedOnDisk());
        } else {
            sandbox.Write("other.c", "b\n");
            // Size and time now equal those of the file that was loaded; just its identity and its
            // text differ.
            fs::last_write_time("other.c", fs::last_write_time("file.c"));
            fs::rename("other.c", "file.c");
            EXPECT_TRUE(file.ChangedOnDisk());
        }
        const std::string theirs = sandbox.Read("file.c");

        user.ExpectMessageBox("has been changed by another", Answer::No);
        EXPECT_EQ(file.Save(), SaveResult::FileKept);
        EXPECT_EQ(sandbox.Read("file.c"), theirs);
        EXPECT_TRUE(document.IsModified());

        user.ExpectMessageBox("has been changed by another", Answer::Yes);
        EXPECT_EQ(file.Save(), SaveResult::Saved);
        EXPECT_EQ(sandbox.Read("file.c"), "xa\n");
        // After a yes the document knows the file as its own again, so this save asks nothing.
        EXPECT_EQ(file.Save(), SaveResult::Saved);
    }
}

TEST_F(DocumentFileTest, ItsFileIsTheOneItReadOrWroteByAnyNameOrWhereItsNameLeads)
{
    Load("a\n");
    fs::create_hard_link("file.c", "twin.c");
    fs::create_symlink("twin.c", "link.c");
    sandbox.Write("copy.c", "a\n");
    // Hard and symbolic links lead to the same file. The copy has the same text but is another
    // file.
    for (const auto& [name, itsFile] : {std::pair{"file.c", true},
                                        {"twin.c", true},
                                        {"link.c", true},
                                        {"copy.c", false},
                                        {"missing.c", false}})
        EXPECT_EQ(file.IsItsFile(name), itsFile) << name;

    // Moved away, it stays its file; what comes to its name is the file it will write.
    fs::rename("file.c", "moved.c");
    for (const auto& [name, itsFile] : {std::pair{"moved.c", true}, {"file.c", true}, {"copy.c", false}})
        EXPECT_EQ(file.IsItsFile(name), itsFile) << name;
    sandbox.Write("file.c", "another\n");
    EXPECT_TRUE(file.IsItsFile("file.c"));
    // What stands at the old name was never read by the document, while the moved file is still as
    // it was read.
    EXPECT_TRUE(file.HasOutsideChange("file.c"));
    EXPECT_FALSE(file.HasOutsideChange("moved.c"));

    ASSERT_TRUE(file.SaveAs(sandbox.Path("copy.c")));
    // Saving under another name gives up the old file altogether, both by its identity and by its
    // name.
    for (const auto& [name, itsFile] : {std::pair{"copy.c", true}, {"moved.c", false}, {"file.c", false}})
        EXPECT_EQ(file.IsItsFile(name), itsFile) << name;

    file.SetName(sandbox.Path("new.c"));
    EXPECT_TRUE(file.IsItsFile("./new.c"));
    EXPECT_FALSE(file.IsItsFile("other.c"));
}

/// A status line that lets another program write to the end of a file, in place, as soon as its load begins.
class AppendWhenLoadStarts : public StatusReporter {
public:
    // Makes itself the status panel, so an object must exist before the load it is to disturb.
    explicit AppendWhenLoadStarts(std::string path) : path_(std::move(path)) { TheStatusPanel = this; }

private:
    void OnMessageChanged() override
    {
        // Appends once, however often the message changes. The temporary stream is closed at the
        // end of the statement, so the text is in the file before the load goes on.
        if (Message().starts_with("Loading") && !appended_)
            appended_ = static_cast<bool>(std::ofstream(path_, std::ios::app) << "appended\n");
    }

    std::string path_;
    bool appended_ = false;
};

TEST_F(DocumentFileTest, AFileThatChangesWhileItLoadsIsReportedAndCountsAsChanged)
{
    const AppendWhenLoadStarts otherProgram{sandbox.Path("file.c")};
    user.ExpectMessageBox("'" + sandbox.Path("file.c") + "' was changed by another application while");
    Load("a\n");
    EXPECT_TRUE(file.ChangedOnDisk());

    Modify();
    user.ExpectMessageBox("has been changed by another", Answer::No);
    // Having been told about the change does not count as consent to write over it.
    EXPECT_EQ(file.Save(), SaveResult::FileKept);
    EXPECT_EQ(sandbox.Read("file.c"), "a\nappended\n");
}

TEST_F(DocumentFileTest, ABackupHoldsTheChangesAndIsPrivate)
{
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    Load("a\n");
    fs::permissions("file.c", ownerOnly | fs::perms::group_read);
    // Without a change there is nothing to back up.
    EXPECT_FALSE(file.Backup());

    Modify();
    const std::int64_t firstChange = file.LastBackupTime();
    AdvanceClock(5000);
    // Until there is a backup, the time is that of the first change, and it does not move on with
    // the clock.
    EXPECT_EQ(file.LastBackupTime(), firstChange);
    EXPECT_TRUE(file.Backup());
    EXPECT_GE(file.LastBackupTime(), firstChange + 5000);
    EXPECT_EQ(ReadFile(BackupPath()), "xa\n");
    // The file itself may be read by its group, but the backup does not take that over.
    EXPECT_EQ(fs::status(BackupPath()).permissions(), ownerOnly);
    // A backup is not a save: the changes are still unsaved.
    EXPECT_TRUE(document.IsModified());

    fs::create_directory_symlink(options.Directory(ProgramDirectory::Backup), "link");
    // Through the link the document's file is the very file its backup would be written to. The
    // backup is refused, as it would overwrite the document's own file.
    file.SetName(sandbox.Path("link/file.c"));
    Modify();
    EXPECT_FALSE(file.Backup());
    EXPECT_EQ(ReadFile(BackupPath()), "xa\n");
}

TEST_F(DocumentFileTest, TheBackupFolderIsTheUsersAloneAndALinkThatAnotherPutThereIsReplacedNotFollowed)
{
    // Giving files to another user with chown takes the superuser, so the test is skipped for
    // others.
    if (geteuid() != 0)
        GTEST_SKIP() << "a second user takes the superuser";
    constexpr uid_t Nobody = 65534;
    const std::string folder = options.Directory(ProgramDirectory::Backup);
    EXPECT_EQ(StatusOf(folder)->permissions, 0700u);

    // Left open to others, as an older version made it, another user has put a link to a file of theirs.
    fs::permissions(folder, fs::perms(0777));
    const std::string theirs = sandbox.Write("theirs.txt", "theirs\n");
    ASSERT_EQ(chown(theirs.c_str(), Nobody, Nobody), 0);
    fs::create_symlink(theirs, BackupPath());
    // Changes the owner of the link itself; chown would follow it to the file.
    ASSERT_EQ(lchown(BackupPath().c_str(), Nobody, Nobody), 0);
    Load("a\n");
    Modify();
    EXPECT_TRUE(file.Backup());
    // A folder that belongs to the user is closed to others again before the backup goes in.
    EXPECT_EQ(StatusOf(folder)->permissions, 0700u);
    EXPECT_FALSE(fs::is_symlink(BackupPath()));
    EXPECT_EQ(ReadFile(BackupPath()), "xa\n");
    // The link was replaced by a file, so nothing was written through it.
    EXPECT_EQ(ReadFile(theirs), "theirs\n");

    // One that another user has made is not used at all.
    fs::remove_all(folder);
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms(0777));
    ASSERT_EQ(chown(folder.c_str(), Nobody, Nobody), 0);
    Modify();
    // With a change at hand, it is the folder's owner that makes the backup fail, and nothing is
    // left in the folder.
    EXPECT_FALSE(file.Backup());
    EXPECT_TRUE(fs::is_empty(folder));
}

} // namespace
} // namespace jarv::test
