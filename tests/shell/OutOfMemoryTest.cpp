/*
 * Starves the editor of memory in the middle of its work and expects a message box, untouched
 * documents and an editor that still takes keys. Most of the tests go through ExpectAbandoned,
 * which notes the state, runs the work while large allocations are refused, and compares once the
 * limit is gone. Two others limit the address space of the process instead, with a reserve held
 * beside it. The last ends a forked child suddenly and reads what was rescued from its documents.
 */
#include "editor/CommandContext.h"
#include "editor/EditorFrame.h"
#include "kit/system/FileSystem.h"
#include "kit/system/MemoryReserve.h"
#include "kit/ui/DialogLayout.h"
#include "shell/frame/Rescue.h"
#include "support/AllocationLimit.h"
#include "support/EditorTest.h"
#include "support/Limits.h"
#include "text/services/Options.h"
#include "text/store/Document.h"

#include <gmock/gmock.h>

#include <exception>
#include <functional>

namespace jarv {
namespace {

using test::AddressSpaceLimit;
using test::AllocationLimit;
using test::DialogDriver;
using testing::ElementsAre;
using testing::HasSubstr;

/// Small enough for everything the editor does with a few lines, but not with many of them.
constexpr std::size_t LargestAllocation = 1 << 20;

// A line takes two bytes, so 100'000 lines are 200'000 bytes, well below LargestAllocation. The
// work on them has to ask for a larger block before anything is refused.
std::string ManyLines(int count)
{
    std::string text;
    for (int line = 0; line < count; ++line)
        text += "x\n";
    return text;
}

class NoMemory : public test::EditorTest {
protected:
    /// A document with changes that nothing may take away, and one to do the work in.
    void SetUp() override
    {
        typed_ = Open("typed.c", "int a;\n");
        user.Type("int b; ");
        Open("work.c", "one\ntwo\nthree\n");
    }

    /// The work must run out of memory, say so once, and leave the editor as it was, with its documents.
    /// What comes to the screen before the box is expected first.
    void ExpectAbandoned(const std::function<void()>& expectFirst, const std::function<void()>& work)
    {
        // Taken before expectFirst and the work, so whatever a test did to the document earlier
        // counts as the state to come back to.
        const std::vector<std::string> titles = WindowTitles();
        const std::string text = DocumentText();
        const bool modified = Doc().IsModified();
        expectFirst();
        user.ExpectMessageBox("The system has run out of memory");
        {
            // Goes by size: smaller blocks are still granted, which leaves the editor the memory
            // to show its box.
            const AllocationLimit limit{{.fromSize = LargestAllocation}};
            work();
            // Without a refusal the test would prove nothing about a shortage.
            ASSERT_GT(limit.Refused(), 0);
        }
        user.Settle();
        EXPECT_EQ(WindowTitles(), titles);
        EXPECT_EQ(DocumentText(), text);
        EXPECT_EQ(Doc().IsModified(), modified);

        // Changes the document, so it has to come after the comparisons above.
        user.Type("!");
        EXPECT_THAT(DocumentText(), HasSubstr("!"));
        // The file on disk still holds "int a;" alone. The longer text shows that the open
        // document came to the front and was not read anew.
        ASSERT_TRUE(Frame().OpenDocument(typed_));
        EXPECT_EQ(DocumentText(), "int b; int a;\n");
        EXPECT_TRUE(Doc().IsModified());
    }

    // The path of typed.c, by which ExpectAbandoned finds its way back to that document.
    std::string typed_;
};

TEST_F(NoMemory, AReflowThatRunsOutOfMemoryGivesBackOverwriteMode)
{
    Open("long.c", ManyLines(100'000));
    Run(CommandId::MarkSelectAll);
    // Set before the work, so that a reflow broken off halfway has a mode to give back; the check
    // comes after the box and the typing in ExpectAbandoned.
    TheOptions->InsertMode = false;
    ExpectAbandoned([] {}, [&] { Run(CommandId::LineWrapMarkedArea); });
    EXPECT_FALSE(TheOptions->InsertMode);
}

TEST_F(NoMemory, UnderALimitOfTheAddressSpaceWorkEndsInTheBoxAndTheDialogsStillOpenAndPaint)
{
    if (!AddressSpaceLimit::CanBeSet)
        GTEST_SKIP() << "the address space cannot be limited here";
    // As large as the program's own.
    const MemoryReserve reserve{16 << 20};
    const struct {
        const char* name;
        int lines;
        rlim_t room;
        CommandId command;
        /// The file dialog goes on reading its folder in a thread of its own, which would not survive a
        /// shortage that came later. So it is shown last.
        bool openFile = false;
    } cases[] = {
        {"reflow", 100'000, 8 << 20, CommandId::LineWrapMarkedArea},
        {"reflow of more lines", 400'000, 16 << 20, CommandId::LineWrapMarkedArea},
        {"upper case", 400'000, 1 << 20, CommandId::MarkCaseUpper},
        {"upper case with hardly any room", 400'000, 64 << 10, CommandId::MarkCaseUpper, true},
    };
    // Settles first, so that the dialog paints while memory is short and is not closed before
    // that.
    const auto cancel = [this](DialogDriver& dialog) {
        user.Settle();
        dialog.Click(DialogButton::Cancel);
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Open(std::string{row.name} + ".txt", ManyLines(row.lines));
        user.Type("word ");
        Run(CommandId::MarkSelectAll);
        const std::string text = DocumentText();
        user.ExpectMessageBox("The system has run out of memory");
        // Expected before the limit is set, because this dialog is answered while its command
        // runs. Find and Replace are clicked after their commands have returned.
        user.ExpectDialog("Editor Options", cancel);
        if (row.openFile)
            user.ExpectFileDialog("Open File", {});
        {
            const AddressSpaceLimit limit{row.room};
            Run(row.command);
            user.Settle();
            Run(CommandId::SearchDialog);
            user.Dialog("Find").Click(DialogButton::Cancel);
            Run(CommandId::ReplaceDialog);
            user.Dialog("Replace").Click(DialogButton::Cancel);
            Run(CommandId::OptionsEditor);
            if (row.openFile)
                Run(CommandId::FileOpen);
            // The mark still covers the whole text. Once it is hidden, the "!" is a plain
            // insertion at the start, which a single Undo takes back.
            Run(CommandId::MarkHide);
            Run(CommandId::MoveDocumentStart);
            user.Type("!");
            user.Settle();
        }
        // Takes back the "!" alone. Anything that the abandoned command had left in the text would
        // show in the comparison.
        Run(CommandId::Undo);
        EXPECT_EQ(DocumentText(), text);
    }
}

TEST_F(NoMemory, WhenTheToolkitsOwnAllocationFailsItGetsTheReserveAndTheUserIsToldOnce)
{
    if (!AddressSpaceLimit::CanBeSet)
        GTEST_SKIP() << "the address space cannot be limited here";
    const MemoryReserve reserve{16 << 20};
    user.ExpectDialog("Editor Options", [this](DialogDriver& dialog) {
        user.Settle();
        dialog.Click(DialogButton::Cancel);
    });
    user.ExpectMessageBox("The system has run out of memory");
    // Stays in force to the end of the test, and goes before the reserve, which was made earlier.
    // Both the dialog and the box have to come up within these 64 KiB and the reserve.
    const AddressSpaceLimit limit{64 << 10};
    Run(CommandId::OptionsEditor);
    user.Settle();
}

TEST_F(NoMemory, AFileTooLargeToLoadIsNotOpened)
{
    // Written but not opened, so the first attempt to load it is the one under the limit.
    const std::string large = sandbox.Write("large.txt", ManyLines(100'000));
    ExpectAbandoned([&] { user.ExpectFileDialog("Open File", {large}); }, [&] { Run(CommandId::FileOpen); });
}

TEST_F(NoMemory, ACommandThatRunsOutOfMemoryLeavesTheDocumentAsItWas)
{
    const struct {
        const char* name;
        // Runs before ExpectAbandoned notes the state, so its changes belong to what must be kept.
        // The next one runs after that and before the limit, for dialogs that come ahead of the
        // box. Either may be empty, and calling an empty function would throw, hence the tests for
        // it below.
        std::function<void(NoMemory&)> before;
        std::function<void(NoMemory&)> expectFirst;
        CommandId command;
    } cases[] = {
        {"insert file",
         {},
         [](NoMemory& test) {
             test.user.ExpectFileDialog("Open File", {test.sandbox.Write("large.txt", ManyLines(100'000))});
         },
         CommandId::FileInsertAtCursor},
        {"paste over a mark, which goes first",
         [](NoMemory& test) {
             // The marked text is deleted before the paste needs its memory, so giving up has to
             // bring it back too.
             test.user.Press("Shift+Down Shift+Right");
             test.user.SetClipboardText(ManyLines(40'000));
         },
         {},
         CommandId::MarkPasteEx},
        {"key macro, of which a part was done",
         [](NoMemory& test) {
             // The macro is recorded with a small clipboard, and the two Undos take back its key
             // and its paste. With the large clipboard, playing it types the "y" and then fails at
             // the paste, so the "y" has to go again as well.
             test.user.SetClipboardText("small\n");
             test.Run(CommandId::MacroRecordToggle);
             test.user.Type("y");
             test.user.Press("Ctrl+V");
             test.Run(CommandId::MacroRecordToggle);
             test.Run(CommandId::Undo);
             test.Run(CommandId::Undo);
             test.user.SetClipboardText(ManyLines(40'000));
         },
         {},
         CommandId::MacroPlay},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Open(std::string{row.name} + ".c", "one\ntwo\nthree\n");
        if (row.before)
            row.before(*this);
        ExpectAbandoned(
            [&] {
                if (row.expectFirst)
                    row.expectFirst(*this);
            },
            [&] { Run(row.command); });
    }

    // The macro that was abandoned plays again, once there is memory for it.
    user.SetClipboardText("small\n");
    // Plays into typed.c, which ExpectAbandoned left in front.
    Run(CommandId::MacroPlay);
    EXPECT_THAT(DocumentText(), HasSubstr("ysmall"));
}

TEST_F(NoMemory, AKeyThatRunsOutOfMemoryTypesNothing)
{
    // That is 699'050 bytes, below the limit of 1'048'576. The paste is done before the limit is
    // set, so the refused block is one that the single key asks for.
    user.SetClipboardText(std::string(2 * LargestAllocation / 3, 'a'));
    user.Press("Ctrl+V");
    ExpectAbandoned([] {}, [&] { user.Type("z"); });
}

TEST_F(NoMemory, AReloadThatRunsOutOfMemoryKeepsTheTextThatWasThere)
{
    // Changes the file behind the editor's back, so that coming back to the window raises the
    // question and the reload.
    sandbox.Write("work.c", ManyLines(100'000));
    ExpectAbandoned([&] { user.ExpectMessageBox("Do you want to reload this file?", Answer::Yes); },
                    [&] { user.LeaveAndComeBack(); });
}

TEST_F(NoMemory, WhereTheEditorCannotGoOnItFirstWritesTheChangesAndTheNextStartSaysWhere)
{
    // A backup of that name that is open as a document keeps what it holds.
    const std::string folder = TheOptions->Directory(ProgramDirectory::Backup);
    const std::string openBackup = sandbox.Write(folder + "typed.c", "a backup\n");
    ASSERT_TRUE(Frame().OpenDocument(openBackup));
    user.Type("edited ");
    Frame().NewDocument();
    user.Type("untitled text");
    // This style forks the process as it stands, so the child holds the documents opened above and
    // writes into the folder that is read below.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_DEATH(
        {
            const RescueOnSuddenEnd rescue;
            std::terminate();
        },
        "");

    const std::string rescued = folder + "Rescued/";
    // The rescue writes to a folder of its own and leaves the backup itself alone.
    EXPECT_EQ(ReadFile(openBackup), "a backup\n");
    EXPECT_EQ(ReadFile(rescued + "typed.c"), "int b; int a;\n");
    // Two open documents are called typed.c, so the second one gets a number.
    EXPECT_EQ(ReadFile(rescued + "typed.c.2"), "edited a backup\n");
    EXPECT_EQ(ReadFile(rescued + "untitled.txt"), "untitled text\n");
    // It had no changes, so there was nothing to rescue.
    EXPECT_FALSE(FileExists(rescued + "work.c"));

    // Only the child ended. This process still has the three changed documents and is asked about
    // them when it closes for the restart.
    for (const char* name : {"untitled.txt", "work/typed.c", "jbackup/typed.c"})
        user.ExpectMessageBox(std::string{name} + "' has been changed", Answer::No);
    user.ExpectMessageBox("typed.c  (" + typed_ + ")\ntyped.c.2  (" + openBackup + ")\nuntitled.txt\n");
    Restart();
    user.Settle();
    // No report is expected this time: the start before has shown it.
    Restart();
    user.Settle();
}

} // namespace
} // namespace jarv
