/*
 * Runs editing commands against small drawings of a document and compares the drawing that
 * results. In a drawing | is the cursor, ~ a column beyond the end of the line and ¶ the line
 * after the last; ⟦⟧ enclose marked lines, ⌜⌟ a column block and «» a stream of characters. A case
 * lists the text before, the commands, the text after and, in some rows, the status message and
 * the copied text. Tests that need files, titles or return values open a document and run the
 * commands themselves.
 */
#include "editor/EditorFrame.h"
#include "editor/view/DocumentWindow.h"
#include "editor/view/EditorPane.h"
#include "support/EditCase.h"
#include "support/EditorTest.h"
#include "text/store/Document.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include <utime.h>

namespace jarv::test {
namespace {

using enum CommandId;
using EditCommandsTest = EditorTest;

const std::string NotOverWord = "The cursor is not over a word.";

TEST_F(EditCommandsTest, Characters)
{
    // Deleting at a~~| first turns the two columns beyond the end into blanks, then joins the
    // lines. Copying from above goes by screen column: with tabs of three, column 4 of the first
    // line is y, and past its end a blank is inserted.
    const std::vector<EditCase> cases = {
        {"a|bc", {CharDelete}, "a|c"},
        {"a|\nb", {CharDelete}, "a|b"},
        {"a~~|\nb", {CharDelete}, "a  |b"},
        {"a|", {CharDelete}, "a|"},
        {"\txy\nabcd|", {CharCopyFromLineAbove, CharCopyFromLineAbove}, "\txy\nabcdy |"},
        {"a|b", {CharCopyFromLineAbove}, "a|b"},
        {"a|b\nxy", {InsertModeReset, CharCopyFromLineBelow}, "ay|\nxy"},
        {"a|b", {CharCopyFromLineBelow}, "a |b"},
        {"a\n¶|", {CharCopyFromLineBelow}, "a\n¶|"},
        {"a|bcd", {CharSwapNext}, "a|cbd"},
        {"a|bcd", {InsertModeToggle, CharSwapNext}, "a|cbd"},
        {"ab|cd", {InsertModeToggle, CharSwapPrevious}, "ac|bd"},
        {"|ab", {CharSwapPrevious}, "|ab"},
        {"ab|\nc", {CharSwapNext, CharSwapPrevious}, "ab|\nc"},
        {"a|b", {InsertSpace}, "a| b"},
        {"a|b", {InsertModeReset, InsertSpace}, "a| "},
        {"a| b", {SpaceDelete}, "a| b", "Not yet implemented!"},
        {"|", {CharQuote, Keys("Ctrl+A")}, "\x01|", "Enter the literal character required"},
    };
    RunEditCases(*this, cases);
}

TEST_F(EditCommandsTest, Tabs)
{
    const Step useTabs = Option(&OptionValues::UseTabs, true);
    // With stops every three columns, Tab at column 1 adds two blanks or one tab character.
    // TabHard and TabSoft insert their own kind whatever the option says; TabChar follows it. In
    // overwrite mode Tab only moves the cursor, and it drops the mark instead of indenting the
    // lines.
    const std::vector<EditCase> cases = {
        {"a|b", {Keys("Tab")}, "a  |b"},
        {"a|b", {useTabs, Keys("Tab")}, "a\t|b"},
        {"a|b", {TabHard, TabChar}, "a\t   |b"},
        {"a|b", {useTabs, TabSoft, TabChar}, "a  \t|b"},
        {"a|b", {InsertModeReset, Tab}, "ab~|"},
        {"abcdef|gh", {Keys("Shift+Tab")}, "abc|defgh"},
        {"abcdefg|h", {TabBackChar}, "abc|defgh"},
        {"⟦|a\n⟧b", {Keys("Tab Tab Shift+Tab")}, "⟦|   a\n⟧   b"},
        {"⟦|a\n⟧b", {InsertModeReset, Tab}, "a~~|\nb"},
    };
    RunEditCases(*this, cases);
}

TEST_F(EditCommandsTest, Words)
{
    // Reversing takes the whole word and leaves the cursor at its column: a|bc becomes c|ba.
    // WordCopy prefers a marked block to the word, whereas WordCut ignores the mark and cuts two.
    const std::vector<EditCase> cases = {
        {"\tone t|wo x", {WordDelete}, "\tone | x"},
        {"one t|wo x", {WordDeleteEnd}, "one t| x"},
        {"one tw|o x", {WordDeleteStart}, "one |o x"},
        {"f(\"a |b\")", {WordDelete}, "f(\"|\")"},
        {"one| two", {WordDelete}, "one| two", NotOverWord},
        {"o|ne  two", {Keys("Alt+Backspace")}, "o|two"},
        {"one|\ntwo", {WordDeleteNext}, "one|\ntwo"},
        {"one two |x", {Keys("Ctrl+Backspace")}, "one |x"},
        {"one~~|\ntwo", {WordDeletePrevious}, "one|\ntwo"},
        {"\ta|Bc dE", {WordCaseUpper}, "\tA|BC dE"},
        {"a|Bc dE", {WordCaseLower}, "a|bc dE"},
        {"a|B\xE4 dE", {WordCaseTranspose}, "A|b\xE4 dE"},
        {"a|bc de", {InsertModeReset, WordTextReverse}, "c|ba de"},
        {"⌜ab⌟c\nd|e", {WordTextReverse}, "bac\nd|e"},
        {"|" + std::string(99, 'a') + "b", {WordTextReverse}, "|b" + std::string(99, 'a')},
        {"⟦a|b⟧", {WordTextReverse}, "⟦a|b⟧", ""},
        {"one t|wo", {WordCopy}, "one t|wo", {}, "two"},
        {"⌜on⌟e t|wo", {WordCopy}, "⌜on⌟e t|wo", {}, "on"},
        {"⌜on⌟e t|wo", {WordCut}, "one |", {}, "two"},
    };
    // The file name counts: under .c the text between the quotes in f("a |b") is deleted as one
    // word, blank included.
    RunEditCases(*this, cases, "words.c");
}

TEST_F(EditCommandsTest, Lines)
{
    // LineDeleteEnd and LineCutEnd do nothing more at the end of a line, but their Ex forms then
    // join the next line. A cut that finds no text keeps what was copied before: after two
    // LineCutEnd it is still bc.
    const std::vector<EditCase> cases = {
        {"abcd|\n\txy", {LineDelete}, "\tx|y"},
        {"a|b", {LineDelete}, "¶~|"},
        {"a\n¶|", {LineDelete}, "a\n¶|"},
        {"a|b\nc", {LineCut}, "c|", {}, "ab\n"},
        {"a|b\nc", {LineCopy, ClipboardPaste}, "ab\na|b\nc"},
        {"a|bc\nd", {LineDeleteEnd, LineDeleteEnd}, "a|\nd"},
        {"a|bc\nd", {LineDeleteEndEx, LineDeleteEndEx}, "a|d"},
        {"ab|c", {LineDeleteStart}, "|c"},
        {"ab~~|\nc", {LineDeleteStart}, "|\nc"},
        {"a|bc\nd", {LineCutEnd, LineCutEnd}, "a|\nd", {}, "bc"},
        {"a|bc\nd", {LineCutEndEx, LineCutEndEx}, "a|d", {}, "bc"},
        {"ab|c", {LineCutStart, LineCutStart}, "|c", {}, "ab"},
        {"a|b\tc", {LineTextReverse}, "c|\tba"},
        {"a|B c", {LineCaseUpper}, "A|B C"},
        {"a|B C", {LineCaseLower}, "a|b c"},
        {"a|B c", {LineCaseTranspose}, "A|b C"},
    };
    RunEditCases(*this, cases);
}

TEST_F(EditCommandsTest, WhatWorksOnTheCurrentLineMakesTheVirtualLineReal)
{
    // Backspace, plain cursor moves and bookmarks are the contrast: they leave the line after the
    // last as it was and bring the cursor to its column 0. LineCut copies a line break without
    // adding a line.
    const std::vector<EditCase> cases = {
        {"ab\n¶|", {CharDelete}, "ab\n|"},
        {"ab\n¶|", {LineCut}, "ab\n¶|", {}, "\n"},
        {"ab\n¶|", {LineDeleteEnd}, "ab\n|"},
        {"ab\n¶|", {LineDeleteEndEx}, "ab\n|"},
        {"ab\n¶~|", {LineDeleteStart}, "ab\n|"},
        {"ab\n¶|", {LineCutEnd}, "ab\n|"},
        {"ab\n¶|", {LineCutEndEx}, "ab\n|"},
        {"ab\n¶~|", {LineCutStart}, "ab\n|"},
        {"ab\n¶|", {LineTextReverse}, "ab\n|"},
        {"ab\n¶|", {LineCaseLower}, "ab\n|"},
        {"ab\n¶|", {LineCaseUpper}, "ab\n|"},
        {"ab\n¶|", {LineCaseTranspose}, "ab\n|"},
        {"ab\n¶|", {LineWrap}, "ab\n|"},
        {"ab\n¶~|", {Backspace, MoveLineLeft, IsEndOfLine, LineWrapMarkedArea}, "ab\n¶|"},
        {"ab\n¶~~|", {BookMarkDrop1, MoveLineUp, BookMarkGoto1}, "ab\n¶|"},
    };
    RunEditCases(*this, cases);
}

/// Of what has no edit guard: a read-only document does not refuse them.
TEST_F(EditCommandsTest, WhatMakesTheVirtualLineRealIsAChangeThatSaveWrites)
{
    const std::pair<CommandId, std::string_view> rows[] = {
        {MoveLineLeftEx, "ab|\n"},
        {MoveLineRightEx, "ab\n|"},
        {LineCopy, "ab\n|"},
    };
    for (const auto& [command, after] : rows) {
        SCOPED_TRACE(CommandName(command));
        const std::string path = Open("made.txt", "ab\n");
        // This puts the cursor on the line after the last, which the command under test then adds.
        Run(MoveDocumentEnd);
        Run(command);
        EXPECT_EQ(Draw(Doc()), after);
        EXPECT_EQ(ActiveTitle(), path + "*");
        // Undo must clear the star as well, so adding the line counts as a change, and the redone
        // change gives the file its second line break.
        Run(Undo);
        EXPECT_EQ(ActiveTitle(), path);
        Run(Redo);
        Run(FileSave);
        EXPECT_EQ(sandbox.Read("made.txt"), "ab\n\n");
        Frame().CloseChildWindow(Pane().Window());
    }

    Open("made.txt", "ab\n");
    Doc().SetReadOnly(true);
    for (const CommandId command : {MoveDocumentEnd, LineCopy, MoveLineRightEx, MoveLineLeftEx})
        Run(command);
    EXPECT_EQ(Draw(Doc()), "ab|");
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_THAT(StatusLine(), testing::Not(testing::HasSubstr("Read Only")));
}

TEST_F(EditCommandsTest, Wrapping)
{
    const Step narrow = Option(&OptionValues::WrapColumn, 10);
    // At width 10, aaaa bbbb with its blank fills a line and cccc moves to the next. A stream mark
    // that ends at column 0 leaves that line out, so cc stays apart, but one column further it
    // joins in. A word longer than the width is not split, and continued lines repeat the indent
    // of the first.
    const std::vector<EditCase> cases = {
        {"aa|aa bbbb cccc dddd", {narrow, LineWrap}, "aa|aa bbbb \ncccc dddd"},
        {"⟦|aaaa\nbbbb\n⟧cccc dd\nee", {narrow, LineWrapMarkedArea}, "|aaaa bbbb \ncccc dd\nee"},
        {"⟦|aaaa bbbb cccc\n⟧d\ne\nf",
         {narrow, InsertModeReset, LineWrapMarkedArea},
         "|aaaa bbbb \ncccc d\ne\nf"},
        {"«a\nb\nc|»", {LineWrapMarkedArea}, "a b c|"},
        {"«aa\nbb\n|»cc\ndd", {LineWrapMarkedArea}, "aa bb\n|cc\ndd"},
        {"«aa\nbb\n|»cc\ndd", {LastingMarks(), LineWrapMarkedArea}, "aa bb\n|cc\ndd"},
        {"«aa\nbb\nc|»c\ndd", {LineWrapMarkedArea}, "aa bb c|c\ndd"},
        {"|»aa\nbb\n«cc\ndd", {LineWrapMarkedArea}, "|aa bb\ncc\ndd"},
        {"»aa\nb|b\nc«c\ndd", {LineWrapMarkedArea}, "aa b|b cc\ndd"},
        {"«aa\nbb\n»cc\nd|d", {LineWrapMarkedArea}, "aa bb\ncc\nd|d"},
        {"⟦|aaaa bbbb cccc dddd eeee ffff gggg⟧",
         {narrow, LineWrapMarkedArea},
         "|aaaa bbbb \ncccc dddd \neeee ffff \ngggg"},
        {"⟦aaaa\nbbbb\ncc|cc dd\n⟧ee", {narrow, LineWrapMarkedArea}, "aaaa bbbb \ncc|cc dd \nee"},
        {"⟦|  abcdefghijkl mn\n⟧op", {narrow, LineWrapMarkedArea}, "|  abcdefghijkl \n  mn op"},
        {"⟦|abcdefghijkl mn⟧\nabcdefghijkl",
         {narrow, LineWrapMarkedArea},
         "|abcdefghijkl \nmn\nabcdefghijkl"},
        {"|a\nb", {MarkSelectAll, LineWrapMarkedArea}, "a b\n¶|"},
        {"|a\nb", {LineWrapMarkedArea}, "|a\nb"},
        {"|", {LineWrapSet, LineWrapToggle}, "|", "The automatic line wrapping feature is 'Off'"},
    };
    RunEditCases(*this, cases);
}

TEST_F(EditCommandsTest, BracesAndBookmarks)
{
    // Only braces of the same kind are counted, so the stray ] makes no difference, and an inner
    // pair is skipped on the way to the partner. BookMarkGoto returns to column 0 of the line, not
    // to where the mark was dropped.
    const std::vector<EditCase> cases = {
        {"a |( b ( c )\nd ) )",
         {BraceMatch},
         "a ( b ( c )\nd |) )",
         "The matching brace character was found"},
        {"{\n{ ] }\n|}", {BraceMatch}, "|{\n{ ] }\n}"},
        {"|<>", {BraceMatchForward, BraceMatchReverse}, "|<>", "The matching brace character was found"},
        {"|[ [ ]", {BraceMatch}, "|[ [ ]", "The matching brace character could not be found!"},
        {"()|", {BraceMatch}, "()|", "The current character is not one of the valid brace character!"},
        {"(|)",
         {BraceMatchForward},
         "(|)",
         "Can't search for a forward brace with an end brace character selected!"},
        {"|()",
         {BraceMatchReverse},
         "|()",
         "Can't search for a reverse brace with a start brace character selected!"},
        {"a\nb|", {BookMarkDrop9}, "a\nb|", "Bookmark '9' dropped"},
        {"a\nb|", {BookMarkDrop3, MoveLineUp, BookMarkGoto3}, "a\n|b", "At bookmark '3'"},
        {"a\nb|", {BookMarkDrop3, BookMarkGoto5}, "a\nb|", "No bookmark set at this location."},
    };
    RunEditCases(*this, cases);
}

TEST_F(EditCommandsTest, UndoTakesBackOneActionAtATime)
{
    // Each typed character is an action of its own, so two undos and a redo of abc leave ab. A
    // cursor move is one too: after CharDelete and MoveLineRight, Undo takes back the move and not
    // the deletion.
    const std::vector<EditCase> cases = {
        {"|", {Typed("abc"), Keys("Ctrl+Z Ctrl+Z Ctrl+Y")}, "ab|"},
        {"|a", {CharDelete, MoveLineRight, Undo}, "|"},
        {"|a", {Undo}, "|a", "Nothing to undo!"},
        {"|a", {Redo}, "|a", "Nothing to redo!"},
    };
    RunEditCases(*this, cases);

    Open("a.txt", "a\n");
    user.Type("x");
    Run(UndoFlush);
    Run(Undo);
    EXPECT_EQ(DocumentText(), "xa\n");
}

TEST_F(EditCommandsTest, RedoDoesNotChangeADocumentThatHasBecomeReadOnly)
{
    Open("a.txt", "a\n");
    user.Type("x");
    Run(Undo);
    Run(FileReadOnlySet);
    EXPECT_FALSE(Run(Redo));
    EXPECT_EQ(DocumentText(), "a\n");

    // A cursor move changes no text, so undoing it must work although the document is read-only.
    user.Press("Right Ctrl+Z");
    EXPECT_TRUE(Run(IsStartOfLine));
}

TEST_F(EditCommandsTest, CursorTestsAnswerWithTheirResult)
{
    Open("a.txt", "a\n");
    std::string answers;
    // Over columns 0, 1 and 2 of a line one character long, the four tests answer yy--, --y- and
    // ---y.
    for (int index = 0; index < 3; ++index, Run(MoveLineRight)) {
        for (const CommandId test : {IsStartOfLine, IsWithinLine, IsEndOfLine, IsOutsideLine})
            answers += Run(test) ? 'y' : '-';
    }
    EXPECT_EQ(answers, "yy----y----y");
}

TEST_F(EditCommandsTest, Stamps)
{
    setenv("TZ", "UTC", 1);
    // More bytes than 16 bits can count, so a size kept in too small a type would show.
    const std::string path = sandbox.Write("a.txt", std::string(70000, '\n'));
    const utimbuf times{0, 825'678'245};
    // Set after the write, which would otherwise put the current time on the file; TZ at UTC makes
    // the printed hour independent of the machine.
    ASSERT_EQ(utime(path.c_str(), &times), 0);
    Frame().OpenDocument(path);

    const auto stamp = [this](CommandId id) {
        // Clears what the previous stamp left before the cursor, so that the line holds one stamp
        // alone.
        Run(LineDeleteStart);
        Run(id);
        return std::string{Doc().CurrentLine().Text()};
    };
    using testing::MatchesRegex;
    EXPECT_EQ(stamp(StampFileName), path);
    EXPECT_EQ(stamp(StampFileSize), "70000");
    EXPECT_EQ(stamp(StampFileDateTime), "Fri Mar  1 11:04:05 1996");
    EXPECT_THAT(stamp(StampDateTime), MatchesRegex("[A-Z].. [A-Z].. .. ..:..:.. 2..."));
    EXPECT_THAT(stamp(StampTime), MatchesRegex("[ 12][0-9]:..:..\\.[0-9][0-9]"));
    EXPECT_THAT(stamp(StampDay), MatchesRegex("[1-9]|[12][0-9]|3[01]"));
    EXPECT_THAT(stamp(StampMonth), MatchesRegex("[1-9]|1[012]"));
    EXPECT_THAT(stamp(StampYear), MatchesRegex("2[0-9]{3}"));
}

} // namespace
} // namespace jarv::test
