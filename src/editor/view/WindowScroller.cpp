/*
 * Turns scroll bar actions and mouse drags into a position counted in units, then moves the pane
 * and its two bars to match. Scroll and AutoScroll work out an unclamped target and leave the
 * limits to ScrollTo, where the position is changed. SetMetrics belongs before SetRanges, which
 * divides the pane by the unit.
 */
#include "editor/view/WindowScroller.h"

#include <algorithm>
#include <cstdlib>

namespace jarv {

namespace {

constexpr int PixelsPerDragStep = 5;

} // namespace

int WindowScroller::Dimension::Target(ScrollCode code, int thumb) const
{
    switch (code) {
    case ScrollCode::LineBack:
        return position - 1;
    case ScrollCode::LineForward:
        return position + 1;
    case ScrollCode::PageBack:
        return position - pageStep;
    case ScrollCode::PageForward:
        return position + pageStep;
    case ScrollCode::ThumbPosition:
    case ScrollCode::ThumbTrack:
        return thumb;
    case ScrollCode::Start:
        return 0;
    case ScrollCode::End:
        return range;
    }
    return position;
}

int WindowScroller::Dimension::DragStep(int mouse, int length) const
{
    // Dividing drops small distances to 0, so the clamp still gives one unit: 3 pixels outside
    // gives -1, 12 pixels gives -2. A page step of at least 1 keeps the clamp bounds in order.
    if (mouse <= 0)
        return std::clamp(mouse / PixelsPerDragStep, -pageStep, -1);
    if (mouse >= length)
        return std::clamp((mouse - length) / PixelsPerDragStep, 1, pageStep);
    return 0;
}

void WindowScroller::ScrollTo(Point position)
{
    const int dx = std::clamp(position.x, 0, x_.range) - x_.position;
    const int dy = std::clamp(position.y, 0, y_.range) - y_.position;
    if (dx == 0 && dy == 0)
        return;

    x_.position += dx;
    y_.position += dy;
    window_.SetScrollPosition(Axis::Horizontal, x_.position);
    window_.SetScrollPosition(Axis::Vertical, y_.position);

    const Size client = ClientSize();
    // A move of a page step or more on either axis repaints the whole pane instead of shifting
    // pixels.
    if (std::abs(dx) < x_.pageStep && std::abs(dy) < y_.pageStep)
        window_.ScrollContents({leftMargin_, 0, client.width, client.height}, -dx * x_.unit, -dy * y_.unit);
    else
        window_.Invalidate();
}

bool WindowScroller::Scroll(Axis axis, ScrollCode code, int thumb)
{
    const Point before = ScrollPosition();
    if (axis == Axis::Horizontal)
        ScrollTo({x_.Target(code, thumb), before.y});
    else
        ScrollTo({before.x, y_.Target(code, thumb)});
    return ScrollPosition() != before;
}

bool WindowScroller::AutoScroll(Point mouse)
{
    const int dx = x_.DragStep(mouse.x, ClientSize().width);
    const int dy = y_.DragStep(mouse.y, ClientSize().height);
    ScrollTo({x_.position + dx, y_.position + dy});
    // Tells where the mouse is, not whether the view moved: at the end of the range it is still
    // true.
    return dx != 0 || dy != 0;
}

void WindowScroller::SetMetrics(Size unit, int leftMargin)
{
    x_.unit = std::max(unit.width, 1);
    y_.unit = std::max(unit.height, 1);
    leftMargin_ = leftMargin;
}

void WindowScroller::SetRanges(Size content)
{
    const Size client = ClientSize();
    // With a client width of 599 and a unit of 10 the step is 600 / 10 / 3 - 1 = 19, so content
    // 100 wide gets the range 100 - 9 = 91.
    x_.pageStep = std::max((client.width + 1) / x_.unit / 3 - 1, 1);
    y_.pageStep = std::max((client.height + 1) / y_.unit - 1, 1);
    x_.range = content.width > x_.pageStep ? content.width - x_.pageStep / 2 : 0;
    y_.range = std::max(content.height - y_.pageStep, 0);

    // A range that shrank can leave the position beyond it; this pulls it back before the bars
    // learn their new ranges.
    ScrollTo(ScrollPosition());
    window_.SetScrollRange(Axis::Horizontal, x_.range, x_.pageStep);
    window_.SetScrollRange(Axis::Vertical, y_.range, y_.pageStep);
}

} // namespace jarv
