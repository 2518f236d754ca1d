/*
 * Checks how the view and the cursor move together under cursor moves, wheel, scroll bars, page
 * keys and commands. Each test starts from a freshly opened document, places cursor or view, acts,
 * and then compares the top left cell and the cursor cell. Cells count from zero, and expectations
 * are worked out from the visible rows and columns, so they hold for different window sizes.
 */
#include "editor/commands/ScrollCommands.h"
#include "support/PaneTest.h"
#include "text/services/Options.h"

namespace jarv::test {
namespace {

class Scrolling : public PaneTest {
protected:
    static constexpr int Lines = 500;

    // One line of 400 characters and 499 short ones have indices 0 to 499, so the end of the
    // document is Cell(500, 0).
    void SetUp() override { Open("long.txt", std::string(400, 'x') + '\n' + NumberedLines(Lines - 1)); }

    int Rows() { return View().VisibleRows(); }
    int Columns() { return View().VisibleColumns(); }

    void ScrollBar(Axis axis, ScrollCode code, int thumb = 0)
    {
        static_cast<KitPane&>(Pane()).OnScroll(axis, code, thumb);
    }
};

TEST_F(Scrolling, TheViewFollowsTheCursorByTheLeastAmount)
{
    PutCursor(Cell(Rows() - 1, Columns() - 1));
    EXPECT_EQ(TopLeft(), Cell(0, 0));
    // Two rows below the last visible one and one column right of it scroll by exactly that much.
    PutCursor(Cell(Rows() + 1, Columns()));
    EXPECT_EQ(TopLeft(), Cell(2, 1));
    PutCursor(Cell(1, 0));
    EXPECT_EQ(TopLeft(), Cell(1, 0));
    Run(CommandId::MoveDocumentEnd);
    EXPECT_TRUE(View().IsVisible(LineNumber{Lines}));
}

TEST_F(Scrolling, ACursorLeftBehindKeepsItsPlaceOnTheScreen)
{
    PutCursor(Cell(5, 2));
    user.Wheel(Pane(), 1);
    EXPECT_EQ(TopLeft(), Cell(3, 0));
    EXPECT_EQ(Cursor(), Cell(5, 2));

    // The cursor is in screen row 5 - 3 = 2 and screen column 2, so a view at (100, 50) carries it
    // to (102, 52).
    ScrollBar(Axis::Vertical, ScrollCode::ThumbTrack, 100);
    ScrollBar(Axis::Horizontal, ScrollCode::ThumbPosition, 50);
    EXPECT_EQ(TopLeft(), Cell(100, 50));
    EXPECT_EQ(Cursor(), Cell(102, 52));
}

TEST_F(Scrolling, PullingTheCursorAlongAddsNoLine)
{
    PutCursor(Cell(Rows() - 1, 0));
    ScrollBar(Axis::Vertical, ScrollCode::End);
    ScrollBar(Axis::Horizontal, ScrollCode::End);
    EXPECT_GE(Cursor().line, Lines - 1);
    Run(CommandId::MoveDocumentEnd);
    // The cursor now stands after the last line, where being pulled to the right must not create
    // text.
    ScrollBar(Axis::Horizontal, ScrollCode::End);
    user.Settle();
    EXPECT_EQ(Doc().LineCount(), Lines);
}

TEST_F(Scrolling, APageTurnKeepsTheCursorRowUntilNoPageIsLeft)
{
    PutCursor(Cell(4, 3));
    user.Press("PageDown");
    const int page = TopLeft().line.Value();
    EXPECT_NEAR(page, Rows() - 1, 1);
    EXPECT_EQ(Cursor(), Cell(page + 4, 3));

    View().ScrollTo(Cell(page - 2, 0));
    user.Press("PageUp");
    EXPECT_EQ(Cursor(), Cell(6, 3));
    user.Press("PageUp");
    EXPECT_EQ(Cursor(), Cell(0, 3));

    ScrollBar(Axis::Vertical, ScrollCode::End);
    user.Press("PageDown");
    EXPECT_EQ(Cursor(), Cell(Lines, 3));
}

TEST_F(Scrolling, CommandsMoveViewAndCursor)
{
    using enum CommandId;
    // The divisions round down: a width of 879 and a unit of 11 give 80 columns, a third is 26,
    // less one is 25.
    const int third = (Pane().ClientSize().width + 1) / View().Unit().width / 3 - 1;
    const Position top = Cell(100, 50);
    const Position cursor = Cell(100, 55);
    const struct {
        CommandId command;
        Position top;
        Position cursor;
    } rows[] = {
        {ScrollLineUp, Cell(99, 50), Cell(99, 55)},
        {ScrollLineDown, Cell(101, 50), Cell(101, 55)},
        {ScrollLineLeft, Cell(100, 49), Cell(100, 54)},
        {ScrollLineRight, Cell(100, 51), Cell(100, 56)},
        {ScrollLinePageEnd, Cell(101 - Rows(), 50), cursor},
        {ScrollLinePageCenter, Cell(100 - Rows() / 2, 50), cursor},
        {MovePageLeft, Cell(100, 50 - third), Cell(100, 55 - third)},
        {MovePageRight, Cell(100, 50 + third), Cell(100, 55 + third)},
        {MovePageEnd, top, Cell(99 + Rows(), 55)},
        {MovePageCenter, top, Cell(100 + Rows() / 2, 55)},
        {MoveLineLeftEdge, top, Cell(100, 50)},
        {MoveLineRightEdge, top, Cell(100, 49 + Columns())},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(CommandName(row.command));
        PutCursor(cursor);
        // Comes after PutCursor, which may scroll the view itself.
        View().ScrollTo(top);
        Run(row.command);
        EXPECT_EQ(TopLeft(), row.top);
        EXPECT_EQ(Cursor(), row.cursor);
    }

    // In the table the cursor line is already at the top, so this command needs a cursor further
    // down to show an effect.
    PutCursor(Cell(105, 55));
    Run(ScrollLinePageStart);
    EXPECT_EQ(TopLeft().line, 105);
}

TEST_F(Scrolling, RepeatedEndAndHomeGoFurtherEachTime)
{
    const auto press = [&](CommandId command) { return Run(command), Cursor(); };
    PutCursor(Cell(20, 1));
    View().ScrollTo(Cell(15, 0));
    EXPECT_EQ(press(CommandId::MoveDocumentEndEx), Cell(20, 7));
    // Another command in between starts the sequence over, so the next press stops at the line end
    // again.
    Run(CommandId::MoveLineLeft);
    EXPECT_EQ(press(CommandId::MoveDocumentEndEx), Cell(20, 7));
    EXPECT_EQ(press(CommandId::MoveDocumentEndEx), Cell(14 + Rows(), 7));
    EXPECT_EQ(press(CommandId::MoveDocumentEndEx), Cell(Lines, 0));
    EXPECT_EQ(press(CommandId::MoveDocumentEndEx), Cell(Lines, 0));

    const Position top = TopLeft();
    // The cursor is already at the start of its line: this press moves nothing but still counts as
    // the first step.
    EXPECT_EQ(press(CommandId::MoveDocumentStartEx), Cell(Lines, 0));
    EXPECT_EQ(press(CommandId::MoveDocumentStartEx), top);
    EXPECT_EQ(press(CommandId::MoveDocumentStartEx), Cell(0, 0));
}

TEST_F(Scrolling, ASpanIsCentredOnlyWhenItEndsRightOfTheView)
{
    const int top = 200 - Rows() / 2;
    const int left = 250 - Columns() / 2;
    ScrollCursorIntoView(Pane(), Cell(200, 250), 5);
    EXPECT_EQ(TopLeft(), Cell(top, left));
    // The span up to column 260 still lies in the view centred on 250, so nothing moves.
    ScrollCursorIntoView(Pane(), Cell(200, 255), 5);
    EXPECT_EQ(TopLeft(), Cell(top, left));
    ScrollCursorIntoView(Pane(), Cell(200, 10), 5);
    EXPECT_EQ(TopLeft(), Cell(top, 0));
}

TEST_F(Scrolling, TheEndOfALineOfTabsIsWithinReach)
{
    TheOptions->TabSize = 8;
    // 70 tabs of 8 columns and three letters end at column 563.
    Open("tabs.txt", std::string(70, '\t') + "end\n");
    user.Press("End");
    EXPECT_EQ(Cursor(), Cell(0, 563));
    EXPECT_TRUE(View().IsVisible(Cursor().column));
}

TEST_F(Scrolling, AViewBeyondTheEndOfAShrunkTextComesBack)
{
    Run(CommandId::MoveDocumentEnd);
    sandbox.Write("long.txt", NumberedLines(3));
    ASSERT_TRUE(Pane().ReloadFile());
    EXPECT_EQ(TopLeft(), Cell(0, 0));
}

TEST_F(Scrolling, ALineAskedForAtTheStartIsCentred)
{
    Start({"long.txt", "-l300"});
    EXPECT_EQ(TopLeft(), Cell(299 - Rows() / 2, 0));
}

} // namespace
} // namespace jarv::test
