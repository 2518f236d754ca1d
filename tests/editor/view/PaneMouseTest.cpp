/*
 * Drives the pane with simulated mouse input and checks cursor, mark and scroll position. Tests
 * name places as text cells, which PointOf turns into pixels, except where the mouse must leave
 * the pane. The cases cover clicks, drags with modifiers, scrolling while dragging outside, input
 * into a window that is not active, and the context menu. Cells are given as line and column, both
 * from zero.
 */
#include "support/PaneTest.h"

#include <gmock/gmock.h>

#include <functional>

namespace jarv::test {
namespace {

using testing::ElementsAre;

class PaneMouse : public PaneTest {
protected:
    // The button is released without modifiers, so the kind of mark has to come from those held
    // during the press and the move.
    void Drag(Position from, Position to, Modifiers modifiers = {})
    {
        user.MouseDown(Pane(), PointOf(from), modifiers);
        user.MouseMove(Pane(), PointOf(to), modifiers);
        user.MouseUp(Pane(), PointOf(to));
    }
};

// Positions beyond the end of a line are allowed, but a cell inside a tab moves the cursor to the
// column after it, here from 1 to 3. The final text check makes sure that clicking in virtual
// space adds no blanks.
TEST_F(PaneMouse, AClickPlacesTheCursorAndRemovesTheMark)
{
    Open("a.txt", "one\n\ttwo\n");
    Run(CommandId::MarkSelectAll);
    const std::pair<Position, Position> clicks[] = {
        {Cell(0, 2), Cell(0, 2)},
        {Cell(0, 20), Cell(0, 20)}, // virtual space
        {Cell(1, 1), Cell(1, 3)},   // inside a tab
        {Cell(9, 0), Cell(2, 0)},   // below the text
    };
    for (const auto& [at, cursor] : clicks) {
        user.Click(Pane(), PointOf(at));
        EXPECT_EQ(Cursor(), cursor);
        EXPECT_FALSE(Doc().HasMark());
    }
    EXPECT_EQ(DocumentText(), "one\n\ttwo\n");
}

TEST_F(PaneMouse, TheModifiersOfADragChooseTheKindOfMark)
{
    Open("a.txt", NumberedLines(5));
    const std::pair<Modifiers, MarkKind> drags[] = {
        {Modifiers::None, MarkKind::Columns},
        {Modifiers::Shift, MarkKind::Stream},
        {Modifiers::Ctrl, MarkKind::Lines},
        {Modifiers::Ctrl | Modifiers::Shift, MarkKind::Lines},
    };
    for (const auto& [modifiers, kind] : drags) {
        Drag(Cell(3, 1), Cell(1, 4), modifiers);
        // The anchor stays where the button went down, although the drag runs upwards; the two
        // ends are not put in order.
        EXPECT_EQ(Doc().Mark(), (TextMark{.kind = kind, .anchor = Cell(3, 1), .end = Cell(1, 4)}));
    }
}

TEST_F(PaneMouse, ADragOutsideScrollsUntilItComesBackOrEnds)
{
    Open("a.txt", NumberedLines(1000));
    const int bottom = Pane().ClientSize().height;
    user.MouseDown(Pane(), PointOf(Cell(1, 0)));

    user.MouseMove(Pane(), {20, bottom + 23});
    const LineNumber afterOneStep = View().FirstLine();
    EXPECT_EQ(afterOneStep.Value() % 4, 0);
    user.Wait(300);
    EXPECT_GE(View().FirstLine() - afterOneStep, 8);
    // While the view scrolls, the end of the mark has to run ahead of the last visible line.
    EXPECT_GT(Doc().Mark().end.line, View().LastLine());

    // Back inside the pane the scrolling must stop, although the button is still down.
    user.MouseMove(Pane(), {20, bottom / 2});
    const Position stopped = TopLeft();
    user.Wait(300);
    EXPECT_EQ(TopLeft(), stopped);

    user.MouseMove(Pane(), {20, -2});
    user.MouseUp(Pane(), {20, -2});
    const Position released = TopLeft();
    EXPECT_LT(released.line, stopped.line);
    // Waits once more, since scrolling that went on after the release would only show with time.
    // The anchor is still the cell of the first press, however far the view has moved.
    user.Wait(300);
    EXPECT_EQ(TopLeft(), released);
    EXPECT_EQ(Doc().Mark().anchor, Cell(1, 0));
    EXPECT_FALSE(Doc().IsMarking());
}

TEST_F(PaneMouse, TheMouseInAnotherWindowWorksWhereItPoints)
{
    Open("a.txt", NumberedLines(10));
    Open("b.txt", NumberedLines(100));
    Run(CommandId::WindowTileVertical);
    EditorPane& other = Pane();
    user.Press("Ctrl+PageDown");
    const Position end = Cursor();

    // Converts with the other pane's geometry, as the active pane is a different one when the
    // input is sent. The uses call it only when they run, after the wheel has moved that pane to
    // its top.
    const auto at = [&](Position cell) { return PointOf(cell, other); };
    const struct {
        std::function<void()> use;
        Position cursor;
        TextMark mark;
    } uses[] = {
        {[&] { user.Click(other, at(Cell(1, 2))); }, Cell(1, 2), {}},
        {[&] {
             user.MouseDown(other, at(Cell(1, 2)));
             user.MouseMove(other, at(Cell(3, 4)));
             user.MouseUp(other, at(Cell(3, 4)));
         },
         Cell(3, 4),
         {.kind = MarkKind::Columns, .anchor = Cell(1, 2), .end = Cell(3, 4)}},
        {[&] { user.DoubleClick(other, at(Cell(1, 1))); },
         Cell(1, 1),
         {.kind = MarkKind::Columns, .anchor = Cell(1, 0), .end = Cell(1, 4)}},
        {[&] {
             // The expected popup is registered before the click that opens it. A right click
             // activates the window but leaves the cursor at the end of the text.
             user.ExpectPopupMenu("");
             user.Click(other, at(Cell(1, 2)), MouseButton::Right);
         },
         end,
         {}},
    };
    for (const auto& [use, cursor, mark] : uses) {
        PutCursor(end);
        // Scrolls the pane away from its cursor, which stays at the end. Activating the window
        // must not scroll back to it, or the click would land on other text than the one it
        // pointed at.
        user.Wheel(other, -100);
        Run(CommandId::WindowPrevious);
        ASSERT_NE(&Pane(), &other);

        use();
        ASSERT_EQ(&Pane(), &other);
        EXPECT_EQ(TopLeft(), Cell(0, 0));
        EXPECT_EQ(Cursor(), cursor);
        // Without a mark only the kind counts; leftover positions in the document's mark are
        // ignored by comparing with an empty one.
        EXPECT_EQ(Doc().Mark().kind == MarkKind::None ? TextMark{} : Doc().Mark(), mark);
        Doc().ClearMark();
    }
}

// The stop of the bounds is the column after the word: "two" covers columns 4 to 6 and ends at 7.
// On the trailing blanks there is no word, so the earlier mark goes and the status line says why.
TEST_F(PaneMouse, ADoubleClickMarksTheWord)
{
    Open("a.txt", "one two   \n");
    user.DoubleClick(Pane(), PointOf(Cell(0, 5)));
    EXPECT_EQ(Doc().Mark().Bounds().start, Cell(0, 4));
    EXPECT_EQ(Doc().Mark().Bounds().stop, Cell(0, 7));

    user.DoubleClick(Pane(), PointOf(Cell(0, 9)));
    EXPECT_FALSE(Doc().HasMark());
    EXPECT_EQ(StatusLine(), "The cursor is not over a word.");
}

TEST_F(PaneMouse, TheContextMenuOffersWhatCanBeDoneAndDoesIt)
{
    Open("a.txt", "one two\n");
    std::vector<std::string> items;
    user.ExpectPopupMenu("", &items);
    user.Click(Pane(), PointOf(Cell(0, 0)), MouseButton::Right);
    // Drops separators and the entries that begin with a parenthesis, which leaves those on offer
    // while nothing is marked.
    std::erase_if(items, [](const std::string& item) { return item == "-" || item.starts_with('('); });
    EXPECT_THAT(items, ElementsAre("Open Include", "Document List", "Association List"));

    Drag(Cell(0, 0), Cell(0, 3));
    user.ExpectPopupMenu("Cut");
    // The click lies outside the mark, yet Cut has to take the marked "one", so a right click must
    // not remove the mark.
    user.Click(Pane(), PointOf(Cell(0, 6)), MouseButton::Right);
    EXPECT_EQ(DocumentText(), " two\n");

    Run(CommandId::MoveLineEnd);
    user.ExpectPopupMenu("Paste");
    // The paste goes to the cursor at the line's end and not to the clicked cell, hence " twoone".
    user.Click(Pane(), PointOf(Cell(0, 0)), MouseButton::Right);
    EXPECT_EQ(DocumentText(), " twoone\n");
}

} // namespace
} // namespace jarv::test
