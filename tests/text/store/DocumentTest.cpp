/*
 * Checks a document without a window. Given loads a drawing and puts the cursor where '|' stands,
 * the test moves or edits, and Draw turns the outcome back into a drawing to compare. A '~' is one
 * place past the end of a line's text. Comment state, redrawing, word stops and saved content
 * don't show in a drawing, so those tests ask the document or the file.
 */
#include "text/store/StoreTest.h"

#include <utility>

namespace jarv::test {
namespace {

using DocumentTest = StoreTest;

TEST_F(DocumentTest, ColumnsFollowTabStopsAndRunOnIntoVirtualSpace)
{
    // Tab stops are 4 columns apart: 'a' is in column 0, the tab covers 1 to 3, 'b' is in 4 and
    // the text ends at 5. Index 6 is three past the end, hence column 8. Columns 2 and 3, inside
    // the tab, give the index after it.
    const TextLine line{"a\tb"};
    for (const auto& [index, column] : {std::pair{1, 1}, {2, 4}, {3, 5}, {6, 8}})
        EXPECT_EQ(line.IndexToColumn(CharIndex{index}).Value(), column);
    for (const auto& [column, index] : {std::pair{1, 1}, {2, 2}, {3, 2}, {4, 2}, {6, 4}})
        EXPECT_EQ(line.ColumnToIndex(Column{column}).Value(), index);
}

TEST_F(DocumentTest, TypingInVirtualSpaceLandsInTheCursorsColumn)
{
    Given("a\tb~~~~|");
    document.CurrentLine().TypeChar('x');
    EXPECT_EQ(Draw(document), "a\tb    x|");

    // The 'x' must still land in column 9: a tab leads from 5 to 8 and one blank does the rest.
    options.UseTabs = true;
    Given("a\tb~~~~|");
    document.CurrentLine().TypeChar('x');
    EXPECT_EQ(Draw(document), "a\tb\t x|");

    Given("a~|");
    document.CurrentLine().TypeChar('x');
    EXPECT_EQ(Draw(document), "a x|");
}

TEST_F(DocumentTest, TextTypedPastTheEndOfVirtualSpaceKeepsItsOrderAndIsSavedWhole)
{
    Given("|");
    EXPECT_EQ(document.CurrentLine().SetCursor(CharIndex{1500}).Value(), 1023);
    for (const char character : {'a', 'b', 'c'})
        document.CurrentLine().TypeChar(character);
    document.CurrentLine().TypeText(std::string(2000, 'd'));

    ASSERT_EQ(document.File().Save(), SaveResult::Saved);
    EXPECT_EQ(sandbox.Read("file.c"), std::string(1023, ' ') + "abc" + std::string(2000, 'd') + "\n");
}

TEST_F(DocumentTest, WordStopsAreTheSameInBothDirections)
{
    Given("|  ab ==\tc;");
    CursorLine line = document.CurrentLine();
    std::vector<int> stops;
    while (line.NextWord())
        stops.push_back(line.CursorIndex().Value());
    // The text ends at 10, so the way back starts from 13 and has the end itself as its first
    // stop.
    line.CursorRight(3);
    while (line.PreviousWord())
        stops.push_back(line.CursorIndex().Value());
    EXPECT_EQ(stops, (std::vector{2, 5, 8, 9, 10, 10, 9, 8, 5, 2, 0}));
}

TEST_F(DocumentTest, AQuotedStringIsOneWord)
{
    // An escaped quote keeps the string open, but in the fourth case the backslash is itself
    // escaped, so the string closes and 'b' stands outside it.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(f(o|ne, two))", "one"},      {R"(f("a |b", c))", "a b"},
        {R"("a\" |b" c)", R"(a\" b)"},   {R"("a\\" |b "c")", "b"},
        {R"(x "open |end)", "open end"}, {R"(f(|"a"))", "none"},
        {R"(f("a|"))", "none"},          {R"(a| b)", "none"},
        {R"("open|)", "none"},
    };
    for (const auto& [drawing, expected] : cases) {
        Given(drawing);
        const TextLine line = document.LineAt(LineNumber{0});
        const auto word = WordAt(line, document.CursorIndex(), document.GetWordRules());
        EXPECT_EQ(word ? line.Between(word->start, word->end) : "none", expected) << drawing;
    }
}

TEST_F(DocumentTest, TheCursorReachesTheVirtualLineExceptFromAnEmptyLastLine)
{
    Given("ab|c\nd");
    EXPECT_TRUE(document.GotoLine(LineNumber{100}));
    EXPECT_EQ(Draw(document), "abc\nd\n¶~~|");

    Given("abc\n|");
    EXPECT_FALSE(document.LineDown());
    EXPECT_EQ(Draw(document), "abc\n|");
}

TEST_F(DocumentTest, NewLineInOverwriteModeGoesNoFurtherThanAMoveDown)
{
    for (const auto& [insert, after] : {std::pair{true, "a\n\nb|"}, {false, "a\nb|"}}) {
        options.InsertMode = insert;
        Given("a|");
        document.NewLine();
        document.NewLine();
        document.CurrentLine().TypeChar('b');
        EXPECT_EQ(Draw(document), after);
    }
}

TEST_F(DocumentTest, ALineThatStartsInACommentKnowsWhereItEnds)
{
    Given("|a /* b /* c\nwhole\nd */ e */\nf /*");
    std::vector<int> ends;
    for (LineNumber line; line <= document.VirtualLine(); ++line)
        ends.push_back(document.CommentPrefixEnd(line).value_or(CharIndex{-1}).Value());
    EXPECT_EQ(ends, (std::vector{-1, 5, 4, -1, 0}));

    document.SetCommentDelimiters("w", "");
    EXPECT_FALSE(document.CommentPrefixEnd(LineNumber{1}));
    EXPECT_EQ(document.CommentPrefixEnd(LineNumber{2}), CharIndex{9});
}

TEST_F(DocumentTest, LinesBelowAnEditAreRedrawnOnlyWhenTheirCommentStateMayChange)
{
    Given("a\n|\nb\nc");
    // Taking the range also empties it, so what loading left must go first.
    document.TakeLinesToRedraw();
    document.CurrentLine().TypeChar('/');
    EXPECT_EQ(document.TakeLinesToRedraw()->Count(), 1);
    document.CurrentLine().TypeChar('*');
    EXPECT_TRUE(document.TakeLinesToRedraw()->Contains(LineNumber{3}));
    EXPECT_FALSE(document.TakeLinesToRedraw());
}

TEST_F(DocumentTest, ManyChangesNeverAddUpToUnmodified)
{
    Given("|a");
    for (int count = 0; count < 65536; ++count)
        document.ReplaceAtCursor(1, "b");
    EXPECT_TRUE(document.IsModified());

    document.GetUndoStore().Flush();
    EXPECT_TRUE(document.IsModified());
}

TEST_F(DocumentTest, RedoAfterANewEditReplaysAtTheCursorAndCanBeUndone)
{
    UndoStore& undo = document.GetUndoStore();
    Given("one|\ntwo");
    document.CurrentLine().TypeChar('!');
    undo.Undo();
    document.LineDown();
    document.CurrentLine().Backspace();

    EXPECT_TRUE(undo.Redo());
    EXPECT_EQ(Content(), "one\ntw!\n");
    undo.Undo();
    EXPECT_EQ(Draw(document), "one\ntw|");
}

} // namespace
} // namespace jarv::test
