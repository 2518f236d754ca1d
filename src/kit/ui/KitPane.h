#pragma once

#include "kit/ui/Keyboard.h"
#include "kit/ui/KitWindow.h"

namespace jarv {

class KitCanvas;

enum class MouseButton { None, Left, Right, Middle };

struct MouseEvent {
    Point position; ///< In the client area; outside it while a drag has left the pane.
    MouseButton button = MouseButton::None; ///< Pressed or released; for a move, the one that is held.
    Modifiers modifiers = Modifiers::None;
    bool doubleClick = false;
};

/// How a pane gets the focus: by a click into it, which it hears of right after; back with its window, which
/// may be brought forward by such a click; or otherwise.
enum class FocusCause { Other, Click, WindowBack };

enum class Axis { Horizontal, Vertical };

/// What the user did to a scroll bar. The wheel arrives as line steps.
enum class ScrollCode { LineBack, LineForward, PageBack, PageForward, ThumbPosition, ThumbTrack, Start, End };

/// A child window that paints itself. From a button's press to its release it keeps the mouse.
class KitPane : public KitWindow {
public:
    enum class Style {
        Plain,   ///< No scroll bars, and never takes the focus.
        TextView ///< Two scroll bars, the focus, a caret and the text cursor.
    };

    explicit KitPane(KitWindow& parent, Style style = Style::Plain);

    void SetScrollRange(Axis axis, int maximum, int page);
    void SetScrollPosition(Axis axis, int position);

    /// Moves the pixels of an area and invalidates the strip that this uncovers.
    void ScrollContents(const Rect& area, int dx, int dy);

    /// Paints what is invalid without waiting for the event loop.
    void UpdateNow();

    /// The caret blinks while the pane has the focus.
    void SetCaret(const Rect& bounds);
    void ShowCaret(bool shown);

    /// Must cover every pixel that needs painting: nothing is erased beforehand.
    virtual void OnPaint(KitCanvas& canvas) = 0;
    virtual void OnSize(Size) {}
    virtual void OnFocus(bool /*gained*/, FocusCause) {}
    virtual void OnScroll(Axis, ScrollCode, int /*thumb*/) {}
    virtual void OnButtonDown(const MouseEvent&) {}
    virtual void OnButtonUp(const MouseEvent&) {}
    virtual void OnMouseMove(const MouseEvent&) {}
    virtual void OnMouseLeave() {}

    /// A Windows-1252 character from a key that the key filter let pass. Ctrl+letter is its control
    /// character. Shift is never among the modifiers.
    virtual void OnChar(char, Modifiers) {}
};

} // namespace jarv
