#pragma once

#include "kit/ui/KitPane.h"

namespace jarv {

/// The scroll position of a pane, in units of a fixed size, and the two scroll bars that show it.
class WindowScroller {
public:
    explicit WindowScroller(KitPane& window) : window_(window) {}

    Point ScrollPosition() const { return {x_.position, y_.position}; }
    Size Unit() const { return {x_.unit, y_.unit}; }

    /// Goes as near as the ranges allow.
    void ScrollTo(Point position);

    /// Does what the scroll bar would. False when the view stays where it is.
    bool Scroll(Axis axis, ScrollCode code, int thumb = 0);

    /// One step towards a mouse that is dragged outside the pane, the longer the further away it is. False
    /// when the mouse is inside.
    bool AutoScroll(Point mouse);

protected:
    /// A margin stays where it is while the rest of the pane scrolls.
    void SetMetrics(Size unit, int leftMargin);
    /// Takes the page steps from the size of the pane, and the ranges from that of its content, in units.
    void SetRanges(Size content);

    int LeftMargin() const { return leftMargin_; }
    int Range(Axis axis) const { return (axis == Axis::Horizontal ? x_ : y_).range; }
    Size ClientSize() const { return window_.ClientSize(); }

private:
    struct Dimension {
        int position = 0;
        int unit = 1;
        int pageStep = 1;
        int range = 0;

        int Target(ScrollCode code, int thumb) const;
        int DragStep(int mouse, int length) const;
    };

    KitPane& window_;
    Dimension x_;
    Dimension y_;
    int leftMargin_ = 0;
};

} // namespace jarv
