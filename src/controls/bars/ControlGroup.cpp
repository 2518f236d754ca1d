/*
 * Places a row of controls inside the rectangle the bar hands over, and finds and paints them by
 * the bounds set there. Layout must run before ControlAt or Paint can give useful results, and
 * again when a natural size changes.
 */
#include "controls/bars/ControlGroup.h"

#include "controls/bars/Relief.h"
#include "kit/ui/KitCanvas.h"

#include <algorithm>

namespace jarv {

ControlGroup::ControlGroup(Gravity gravity, Frame frame, std::vector<BarControl*> controls)
    : gravity_(gravity), frame_(frame), controls_(std::move(controls))
{
}

int ControlGroup::NaturalWidth() const
{
    // Each control adds its width less the shared pixel: three of width 23 give 1 + 3 * 22 = 67.
    int width = 1;
    for (const BarControl* control : controls_)
        width += control->NaturalSize().width - 1;
    return width;
}

BarControl* ControlGroup::ControlAt(Point point) const
{
    const auto found = std::ranges::find_if(
        controls_, [&](const BarControl* control) { return control->Bounds().Contains(point); });
    return found != controls_.end() ? *found : nullptr;
}

void ControlGroup::Layout(const Rect& place)
{
    place_ = place;
    const int border = frame_ == Frame::Sunken ? 1 : 0;
    int x = place.left;
    for (BarControl* control : controls_) {
        const Size natural = control->NaturalSize();
        const int width = gravity_ == Gravity::Fill ? place.Width() : natural.width;
        // The place's bottom is the last row of the frame, not one past it. A sunken place from 0
        // to 20 gives a height of 19 and, by the centring below, rows 1 to 19 between the frame
        // rows 0 and 20.
        const int height = natural.height > 0 ? natural.height : place.Height() - 2 * border + 1;
        const Point origin{x + border, place.top + (place.Height() - height + 1) / 2};
        // Empty bounds for a hidden group keep its controls from being hit at their old positions.
        control->Move(place.Width() > 0 ? Rect::At(origin, {width - 2 * border, height}) : Rect{});
        x += width - 1;
    }
}

void ControlGroup::Paint(KitCanvas& canvas) const
{
    if (place_.Width() <= 0)
        return;
    if (frame_ == Frame::Sunken)
        DrawEdges(canvas, {place_.left, place_.top, place_.right + 1, place_.bottom + 1}, BarColours().shadow,
                  BarColours().highlight);
    for (const BarControl* control : controls_) {
        if (canvas.NeedsPainting(control->Bounds()))
            control->Paint(canvas);
    }
}

} // namespace jarv
