/*
 * Turns the mouse events of a pane into cursor moves, marks and menu commands. A single left press
 * leads from Idle to Pressed, the first movement after it anchors a mark and leads to Marking, and
 * the release leads back to Idle. While the pointer is outside the pane, a timer repeats
 * FollowDrag with the last known point, so that scrolling goes on without further movement.
 */
#include "editor/view/PaneMouse.h"

#include "editor/CommandContext.h"
#include "editor/EditorFrame.h"
#include "editor/view/EditorPane.h"
#include "resources/Menus.h"
#include "text/services/Options.h"
#include "text/services/StatusReporter.h"
#include "text/store/Clipboard.h"
#include "text/store/Document.h"

#include <utility>

namespace jarv {

namespace {

constexpr int AutoScrollMilliseconds = 30;

// Ctrl wins when Shift is held as well.
MarkKind DraggedMarkKind(Modifiers modifiers)
{
    if (Has(modifiers, Modifiers::Ctrl))
        return TheOptions->MouseMark2;
    return Has(modifiers, Modifiers::Shift) ? TheOptions->MouseMark3 : TheOptions->MouseMark1;
}

} // namespace

void PaneMouse::ButtonDown(const MouseEvent& event)
{
    // Another button pressed during a drag is ignored, so no menu opens over an unfinished mark.
    if (state_ != State::Idle)
        return;

    if (event.button == MouseButton::Right)
        ShowContextMenu(event.position);
    else if (event.button == MouseButton::Left && event.doubleClick)
        MarkWord();
    else if (event.button == MouseButton::Left)
        Press(event.position);
}

void PaneMouse::Move(const MouseEvent& event)
{
    if (state_ == State::Idle)
        return;
    // A dialog that opened meanwhile has taken the release.
    if (event.button == MouseButton::None)
        return ButtonUp({.position = dragPoint_, .button = MouseButton::Left});

    // The mark must be anchored before the drag moves the cursor, which is still where the press
    // put it.
    if (state_ == State::Pressed)
        StartMarking(event.modifiers);
    dragPoint_ = event.position;
    // While the timer runs, it picks up the new dragPoint_ by itself, so moving the mouse does not
    // speed up the scrolling.
    if (!autoScroll_)
        FollowDrag();
}

void PaneMouse::ButtonUp(const MouseEvent& event)
{
    if (state_ == State::Idle || event.button != MouseButton::Left)
        return;

    autoScroll_.reset();
    MoveCursorTo(event.position);
    if (std::exchange(state_, State::Idle) == State::Marking) {
        pane_.GetDocument().SetMarkEndAtCursor();
        pane_.ShowCaret(true);
        pane_.Refresh();
    } else {
        // No scrolling: the second click of a double click must find the same word.
        pane_.GetDocument().GetUndoStore().NextGroup();
    }
}

void PaneMouse::Press(Point point)
{
    state_ = State::Pressed;
    dragPoint_ = point;
    pane_.GetDocument().ClearMark();
    MoveCursorTo(point);
    pane_.GetDocument().GetUndoStore().NextGroup();
}

void PaneMouse::MarkWord()
{
    if (pane_.Context().RunHandler(CommandId::MarkWordCurrent))
        pane_.Refresh();
    else
        Refuse(Text::NotOverWord);
}

void PaneMouse::ShowContextMenu(Point point)
{
    using enum CommandId;

    CommandContext& context = pane_.Context();
    KitMenu menu{PaneMenuResource()};
    for (CommandId id : {MarkCutEx, MarkCopyEx, MarkDelete, MarkCaseUpper, MarkCaseLower, MarkCaseTranspose})
        menu.Enable(MenuId(id), pane_.GetDocument().HasMark());
    menu.Enable(MenuId(MarkPasteEx), context.Frame().GetClipboard().HasText());

    if (const std::optional<int> choice = menu.Track(pane_, point))
        context.ExecuteCommand(static_cast<CommandId>(*choice));
}

void PaneMouse::StartMarking(Modifiers modifiers)
{
    state_ = State::Marking;
    // ButtonUp shows the caret again when it ends the Marking state.
    pane_.ShowCaret(false);
    pane_.GetDocument().SetMarkKind(DraggedMarkKind(modifiers));
    pane_.GetDocument().SetMarkAnchorAtCursor();
}

void PaneMouse::FollowDrag()
{
    // Scrolling comes before the cursor move, because CellAt converts the point with the current
    // scroll position.
    const bool outside = pane_.Geometry().AutoScroll(dragPoint_);
    MoveCursorTo(dragPoint_);
    if (!outside)
        autoScroll_.reset();
    else if (!autoScroll_)
        autoScroll_.emplace(AutoScrollMilliseconds, [this] { FollowDrag(); });
}

void PaneMouse::MoveCursorTo(Point point)
{
    const Position cell = pane_.Geometry().CellAt(point);
    Document& document = pane_.GetDocument();
    document.GotoLine(cell.line);
    document.CurrentLine().SetCursorColumn(cell.column);
    pane_.InvalidateChangedLines();
}

} // namespace jarv
