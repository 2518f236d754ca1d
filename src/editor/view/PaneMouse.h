#pragma once

#include "kit/ui/KitPane.h"
#include "kit/ui/KitTimer.h"

#include <optional>

namespace jarv {

class EditorPane;

/// What the mouse does in a pane: it places the cursor, drags a mark, marks a word and opens the menu.
class PaneMouse {
public:
    explicit PaneMouse(EditorPane& pane) : pane_(pane) {}

    void ButtonDown(const MouseEvent& event);
    void Move(const MouseEvent& event);
    void ButtonUp(const MouseEvent& event);

private:
    enum class State { Idle, Pressed, Marking };

    void Press(Point point);
    void MarkWord();
    void ShowContextMenu(Point point);
    void StartMarking(Modifiers modifiers);
    void FollowDrag();
    void MoveCursorTo(Point point);

    EditorPane& pane_;
    State state_ = State::Idle;
    Point dragPoint_;
    /// Runs while a drag is outside the pane.
    std::optional<KitTimer> autoScroll_;
};

} // namespace jarv
