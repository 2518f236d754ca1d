/*
 * Checks marking and the commands that work on a mark, mostly with tables of edit cases. A row
 * holds the text before, the steps, the text after and, where wanted, the status message and the
 * clipboard text. In the texts | is the cursor and ~ a column past the end of the line, while ¶
 * stands for the place below the last line. The bracket pairs show the kind of mark: ⟦⟧ lines, «»
 * a block, ⌜⌟ columns, and ‹› the mark made with Shift and the arrow keys.
 */
#include "support/EditCase.h"
#include "support/EditorTest.h"
#include "text/store/Document.h"

namespace jarv::test {
namespace {

using enum CommandId;
using MarkCommandsTest = EditorTest;

/// Another program puts text on the clipboard.
Step Offered(std::string text)
{
    // The step owns its text, because it runs long after the argument is gone.
    return [text = std::move(text)](Editor& editor) { editor.user.SetClipboardText(text); };
}

const Step Below = Option(&OptionValues::InsertAfterCursor, true);

TEST_F(MarkCommandsTest, Marking)
{
    // A second MarkLineSet extends the mark to the cursor, while MarkLineSetEx starts it afresh
    // there. Once a mark is ended with a Reset command, the next movement drops it unless marks
    // are lasting. Shift marks go with the next plain movement even then, yet still grow over
    // separate Shift steps.
    const std::vector<EditCase> cases = {
        {"a|b\ncd", {MarkLineSet, MoveLineDown, MarkLineSet}, "a⟦b\nc|⟧d"},
        {"a|b\ncd", {MarkLineSetEx, MoveLineDown, MarkLineSetEx}, "ab\nc⟦|⟧d"},
        {"|ab\ncd", {Keys("Alt+C Right Down Alt+L")}, "⟦ab\nc|⟧d"},
        {"|ab\ncd", {Keys("Alt+C Right Alt+C")}, "a|b\ncd"},
        {"|abc", {LastingMarks(), MarkBlockSet, MoveLineRight, MarkBlockReset, MoveLineRight}, "«a»b|c"},
        {"|abc", {MarkColumnSet, MoveLineRight, MarkColumnReset, MoveLineRight}, "ab|c"},
        {"|abc", {MarkBlockToggle, MarkBlockReset, MoveLineRight}, "a|bc"},
        {"a\nb|c", {MarkLineReset, MarkDelete}, "a\nb|c"},
        {"«a»b|c", {Keys("Escape")}, "ab|c"},
        {"a\n|b\nc", {MarkLineSet, Keys("Ctrl+A")}, "⟦a\nb\nc\n¶|⟧"},
        {"a\n|b", {MarkSelectAllEx, MarkCopy}, "a\nb\n¶|", {}, "a\nb\n"},
        {"a|bc\nde", {Keys("Shift+Right Shift+Down")}, "a‹bc\nde|›"},
        {"a|bcd", {Keys("Shift+Right"), Keys("Shift+Right")}, "a‹bc|›d"},
        {"a|bcd", {LastingMarks(), Keys("Shift+Right Right")}, "abc|d"},
        {"\tab|cd e", {MarkWordCurrent}, "\t⌜ab|cd⌟ e"},
        {"ab|cd e", {MarkWordEnd}, "ab⌜|cd⌟ e"},
        {"ab|cd e", {MarkWordStart}, "⌜ab|⌟cd e"},
        {"ab| e", {MarkWordCurrent}, "ab| e", "The cursor is not over a word."},
    };
    RunEditCases(*this, cases);
}

TEST_F(MarkCommandsTest, CursorToTheMarkKeepsIt)
{
    const std::vector<EditCase> cases = {
        {"\ta»b\n|c«d", {MarkCursorStart}, "\ta|»b\nc«d"},
        {"a«b\n|\tc»d", {MarkCursorEnd}, "a«b\n\tc|»d"},
        {"a«b\n|c»d", {MarkCursorToggle, MarkCursorToggle}, "a«b\nc|»d"},
        {"‹ab|›c", {MarkCursorToggle}, "‹|ab›c"},
        {"a|bc", {MarkBlockSet, MoveLineRight, MarkCursorToggle}, "a«|b»c"},
        {"a\nb|c", {MarkBlockSet, MarkCursorStart}, "a\nb«|»c"},
        {"a«b\nc|»d", {MarkCursorToggle, MarkDelete}, "a|d"},
    };
    RunEditCases(*this, cases);

    // The same rows must give the same results with lasting marks: going to an end of the mark is
    // not a movement that drops it, so MarkDelete can still follow. The rows are copied because
    // the step has to go in front of the others.
    std::vector<EditCase> lasting = cases;
    for (EditCase& row : lasting)
        row.steps.insert(row.steps.begin(), LastingMarks());
    RunEditCases(*this, lasting);
}

TEST_F(MarkCommandsTest, CutCopyAndDelete)
{
    // Columns past the end of a line are not copied from a block, but a column mark pads its rows.
    // Cutting columns 1 and 2 takes "bc" from the first row and two blanks from "e". The row "\tf"
    // yields an empty line and stays whole, since its tab covers both columns. Without a mark,
    // Ctrl+C and Ctrl+X take the whole current line.
    const std::vector<EditCase> cases = {
        {"a\n⟦b\nc|⟧\nde", {Keys("Ctrl+X")}, "a\nd|e", {}, "b\nc\n"},
        {"a«bc\nde\nf|»g", {MarkCut}, "a|g", {}, "bc\nde\nf"},
        {"a«b\n|»c", {MarkCut}, "a|c", {}, "b\n"},
        {"a«b\nc|»d", {MarkCursorStart, MarkCut}, "a|d", {}, "b\nc"},
        {"a~«\nb|»c", {MarkCut}, "a |c", {}, "\nb"},
        {"a«b\nc~~|»\nd", {MarkCut}, "a|\nd", {}, "b\nc"},
        {"a‹b\nc\n¶|›", {MarkCut}, "a|", {}, "b\nc\n"},
        {"a⌜bcd\ne\n\tf\ngh~|⌟", {MarkCut}, "a|d\ne\n\tf\ng", {}, "bc\n  \n\nh \n"},
        {"a‹b|›c", {LastingMarks(), MarkCopy}, "a‹b|›c", {}, "b"},
        {"a‹b|›c", {Keys("Ctrl+C")}, "ab|c", {}, "b"},
        {"a|b", {Keys("Ctrl+C")}, "a|b", {}, "ab\n"},
        {"a|b\nc", {Keys("Ctrl+X")}, "c|", {}, "ab\n"},
        {"a«bc|»d", {LastingMarks(), Keys("Delete Delete")}, "a|"},
        {"a\n|b", {Keys("Ctrl+A Delete"), Typed("x")}, "x|"},
    };
    RunEditCases(*this, cases);
}

TEST_F(MarkCommandsTest, PastingKeepsTheShape)
{
    // Copied lines go in above the current line, or below it with InsertAfterCursor, and never
    // split it. Columns go in as a rectangle: "a" and "c" pasted at column 1 of the last line give
    // "eaf" and a new line " c", with the cursor below. In overwrite mode the first and last
    // pasted lines replace characters, while those between them become new lines.
    const std::vector<EditCase> cases = {
        {"abcde|fgh", {Offered("1\n2\n3"), Keys("Ctrl+V")}, "abcde1\n2\n3|fgh"},
        {"ab|c", {Offered("12"), ClipboardPaste}, "ab12|c"},
        {"a|bc\nde", {InsertModeReset, Offered("1\n2\n3"), ClipboardPaste}, "a1c\n2\n3|e"},
        {"a\n|", {InsertModeReset, Offered("\n2\n3"), ClipboardPaste}, "a\n\n2\n3|"},
        {"a\n|", {Offered("1\n\n\n2"), ClipboardPaste}, "a\n1\n\n\n2|"},
        {"a\n|", {Below, Offered("1\n\n2"), ClipboardPaste}, "a\n\n1\n\n|2"},
        {"⟦a\n⟧b\nc|d", {MarkCopy, ClipboardPaste}, "a\nb\na\nb\nc|d"},
        {"⟦a\n⟧b\nc|d", {Below, MarkCopy, ClipboardPaste}, "a\nb\ncd\na\nb|"},
        {"⌜ab\nc⌟d\n\ne|f", {MarkCopy, ClipboardPaste}, "ab\ncd\n\neaf\n c\n¶~|"},
        {"a|b\ncd", {Option(&OptionValues::BriefCursor, true), Offered("12"), ClipboardPaste}, "a12b\nc|d"},
        {"a«bc|»d", {Offered("1\n2"), Keys("Ctrl+V")}, "a1\n2|d"},
        {"a«bc|»d", {Offered(""), MarkPaste}, "abc|d"},
        {"a|b", {Offered("1\n2"), ClipboardPasteAndMark}, "a‹1\n2|›b"},
        {"|a", {Below, Offered("1\n2"), ClipboardPasteAndMark}, "a\n‹1\n|2›"},
        {"⟦a\n⟧b\n|c", {MarkCopy, ClipboardPasteAndMark}, "a\nb\n⟦a\n⟧b\n|c"},
        {"⌜a|b\nc⌟d\nef", {MarkCopy, ClipboardPasteAndMark}, "a⌜ab\ncc⌟d\ne|f"},
    };
    RunEditCases(*this, cases);
}

TEST_F(MarkCommandsTest, MovingAndCopyingToTheCursor)
{
    // The Ex commands mark the text again in its new place. When the mark stands before the cursor
    // on the same line, the target moves left with the text: in "«a»\tb|c" the "a" still lands
    // between "b" and "c". The refused move expects the clipboard to hold "a", which the copy in
    // the row before it left there, so keep these two rows in this order.
    const std::vector<EditCase> cases = {
        {"⟦a\n⟧b\nc\n|d", {MarkMoveToCursor}, "c\n|a\nb\nd"},
        {"|a\n⟦b\n⟧c\nd", {MarkMoveToCursorEx}, "⟦|b\n⟧c\na\nd"},
        {"a«b\n\tc»d|e", {MarkMoveToCursor}, "ad|b\n\tce"},
        {"a«b\nc»d\ne|f", {MarkMoveToCursorEx}, "ad\ne«|b\nc»f"},
        {"«a»\tb|c", {MarkMoveToCursor}, "\tb|ac"},
        {"a|b«c\nd»e", {MarkMoveToCursor}, "a|c\ndbe"},
        {"⌜ab|c\nd⌟ef", {MarkMoveToCursorEx}, "b⌜|ac\ned⌟f"},
        {"‹a›b|c", {MarkCopyToCursorEx}, "ab‹|a›c"},
        {"«a»b|c", {MarkCopyToCursor}, "ab|ac", {}, "a"},
        {"«a|b»",
         {MarkMoveToCursor},
         "«a|b»",
         "You have requested an invalid 'move marked area' operation.",
         "a"},
        {"a|b", {MarkCopyToCursor}, "a|b", "You have requested an invalid 'copy marked area' operation."},
    };
    RunEditCases(*this, cases);
}

TEST_F(MarkCommandsTest, ChangingTheMarkedText)
{
    const Step useTabs = Option(&OptionValues::UseTabs, true);
    // Column marks touch only their own columns: in "A⌜BC\nD\nEF|⌟G" just "B" and "F" change case.
    // MarkFillWithSpace lengthens short rows and the Ex form does not. Shifting left takes up to
    // three blanks or one tab, so "  \ta" loses its two blanks and keeps the tab. Shifting whole
    // lines leaves the cursor and the ends of the mark at their columns. A column mark at column 3
    // with only two blanks before it cannot go left, and nothing changes.
    const std::vector<EditCase> cases = {
        {"a«b\ncd\ne|»f", {MarkCaseUpper}, "aB\nCD\nE|f"},
        {"A⌜BC\nD\nEF|⌟G", {LastingMarks(), MarkCaseLower}, "A⌜bC\nD\nEf|⌟G"},
        {"aB\n|c", {MarkSelectAll, MarkCaseTranspose}, "⟦Ab\nC\n¶|⟧"},
        {"a⌜bcd\n\nef~|⌟", {MarkFillWithSpace}, "a  d\n   \ne  |"},
        {"a⌜bcd\n\nef~|⌟", {MarkFillWithSpaceEx}, "a  d\n\ne ~|"},
        {"⟦|a\n⟧b", {InsertModeReset, useTabs, MarkShiftRight}, "⟦|\ta\n⟧\tb"},
        {"⟦|  \ta\n\t\tb\n    c\n⟧d", {MarkShiftLeft}, "⟦|\ta\n\tb\n c\n⟧d"},
        {"‹a\nb\n|›c", {MarkShiftRight}, "‹   a\n   b\n|›c"},
        {"a|»b\nc\n«d", {MarkShiftRight}, " |»  ab\n   c\n«d"},
        {"|»ab\nc«d", {MarkShiftRight}, "|»   ab\n «  cd"},
        {"a|b\nc", {MarkLineSet, MarkShiftRight}, " ⟦⟧  a|b\nc"},
        {"a⌜|b\ncd⌟", {MarkShiftRight}, "a|  ⌜b\nc  d⌟"},
        {"|a  ⌜b\nc  d⌟\ne", {MarkShiftLeft}, "|a  ⌜b\nc  d⌟\ne"},
        {"|abc   ⌜d\nefg\th⌟", {MarkShiftLeft}, "|abc⌜d\nefgh⌟"},
        {"«a|»", {MarkTextReverse}, "«a|»", "Not yet implemented!"},
    };
    RunEditCases(*this, cases);
}

TEST_F(MarkCommandsTest, TooMuchForTheClipboardIsNeitherCopiedNorCut)
{
    std::string text;
    for (int line = 0; line < 3000; ++line)
        text += std::string(20, 'a') + '\n';
    Open("big.txt", text);
    user.SetClipboardText("old");

    // The message box opens while the keys are handled, so it has to be expected first. The text
    // is 3000 lines of 21 characters, 63'000 in all. A cut that could not copy must not delete
    // either.
    user.ExpectMessageBox("select an area of 2272 lines");
    user.Press("Ctrl+A Ctrl+X");
    EXPECT_EQ(user.ClipboardText(), "old");
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(MarkCommandsTest, APasteFromAnotherProgramComesInCharacterByCharacter)
{
    Open("a.txt", "\xCE\xBB\n");
    user.SetClipboardText("Grüße ✓");
    Run(ClipboardPaste);
    // Characters from the clipboard become single bytes, and the check mark, which has none,
    // becomes a question mark. The two bytes already in the document stay as they are. The "e" is
    // written as \x65 because a plain "e" would be read as another digit of \xDF.
    EXPECT_EQ(DocumentText(), "Gr\xFC\xDF\x65 ?\xCE\xBB\n");
}

TEST_F(MarkCommandsTest, WritingTheMarkToAFile)
{
    Open("a.txt", "one\ntwo\n");
    Run(MarkWriteToFile);
    EXPECT_EQ(StatusLine(), "No area is currently marked");

    user.Press("Right Shift+Down Shift+Right");
    user.ExpectFileDialog("Save As File", {sandbox.Path("Part.txt")});
    EXPECT_TRUE(Run(MarkWriteToFile));
    // The mark ends inside the second line, yet the file ends with a line break.
    EXPECT_EQ(sandbox.Read("Part.txt"), "ne\ntw\n");
    EXPECT_EQ(StatusLine(), "Write successful.");
}

} // namespace
} // namespace jarv::test
