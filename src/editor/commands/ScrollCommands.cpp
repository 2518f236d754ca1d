#include "editor/commands/ScrollCommands.h"

#include "editor/commands/Handlers.h"
#include "editor/view/EditorPane.h"
#include "text/store/Document.h"

namespace jarv {

namespace {

void Step(EditorPane& pane, Axis axis, ScrollCode code)
{
    pane.Geometry().SuppressScrollIntoView();
    pane.Geometry().Scroll(axis, code);
}

void ScrollLineUp(EditorPane& pane)
{
    Step(pane, Axis::Vertical, ScrollCode::LineBack);
    pane.GetDocument().LineUp();
}

void ScrollLineDown(EditorPane& pane)
{
    Step(pane, Axis::Vertical, ScrollCode::LineForward);
    pane.GetDocument().LineDown();
}

void ScrollLineLeft(EditorPane& pane)
{
    Step(pane, Axis::Horizontal, ScrollCode::LineBack);
    pane.GetDocument().CurrentLine().CursorLeft();
}

void ScrollLineRight(EditorPane& pane)
{
    Step(pane, Axis::Horizontal, ScrollCode::LineForward);
    pane.GetDocument().CurrentLine().CursorRight();
}

void ScrollLinePageEnd(EditorPane& pane)
{
    pane.Geometry().PlaceLine(pane.GetDocument().CurrentLineNumber(), pane.Geometry().VisibleRows() - 1);
}

void ScrollLinePageStart(EditorPane& pane)
{
    pane.Geometry().PlaceLine(pane.GetDocument().CurrentLineNumber(), 0);
}

void ScrollLinePageCenter(EditorPane& pane)
{
    pane.Geometry().CentreLine(pane.GetDocument().CurrentLineNumber());
}

} // namespace

void ScrollCursorIntoView(EditorPane& pane, Position start, int length)
{
    ViewGeometry& view = pane.Geometry();
    const Column end = start.column + length;
    Column left = view.FirstColumn();
    if (end < view.VisibleColumns())
        left = Column{0};
    else if (end > view.LastColumn())
        left = start.column - view.VisibleColumns() / 2;
    view.ScrollTo(Position{left, start.line - view.VisibleRows() / 2});
}

void BindScrollCommands(CommandTable& table)
{
    table.Bind(CommandId::ScrollLineUp, OnPane(ScrollLineUp));
    table.Bind(CommandId::ScrollLineDown, OnPane(ScrollLineDown));
    table.Bind(CommandId::ScrollLineLeft, OnPane(ScrollLineLeft));
    table.Bind(CommandId::ScrollLineRight, OnPane(ScrollLineRight));
    table.Bind(CommandId::ScrollLinePageEnd, OnPane(ScrollLinePageEnd));
    table.Bind(CommandId::ScrollLinePageStart, OnPane(ScrollLinePageStart));
    table.Bind(CommandId::ScrollLinePageCenter, OnPane(ScrollLinePageCenter));
}

} // namespace jarv
