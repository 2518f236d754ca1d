/*
 * Lays groups of controls out along a bar, paints them and turns mouse events into presses, clicks
 * and hints. Layout shares one free rectangle among the groups and so fixes the bounds that
 * painting and hit testing use later. A press stores the control in held_, which receives the
 * moves until the left button goes up; without a held control, moves drive the hints through
 * Hover.
 */
#include "controls/bars/ControlBar.h"

#include "controls/bars/Relief.h"

#include <utility>

namespace jarv {
namespace {

constexpr int GroupGap = 8;
constexpr int HorizontalInset = 12;
constexpr int VerticalInset = 3;

/// Takes a side group's place, and the gap after it, out of the free room.
Rect TakePlace(Rect& free, const ControlGroup& group)
{
    // Too little room gives an empty place, which hides the group. Otherwise a left group 30 wide
    // in a free range of 0 to 100 gets 0 to 30 and leaves 38 to 100.
    if (free.Width() < GroupGap)
        return {};
    Rect place = free;
    if (group.GetGravity() == Gravity::Left) {
        place.right = place.left + group.NaturalWidth();
        free.left = place.right + GroupGap;
    } else {
        place.left = place.right - group.NaturalWidth();
        free.right = place.left - GroupGap;
    }
    return place;
}

} // namespace

ControlBar::ControlBar(KitMdiFrame& frame, Side side, int thickness)
    : KitMdiMargin(frame, side, thickness), side_(side)
{
}

void ControlBar::AddGroup(ControlGroup group)
{
    groups_.push_back(std::move(group));
    Layout();
}

Rect ControlBar::Outline() const
{
    // Where the bar meets the edge of the frame, its outline lies out of sight.
    const Size size = ClientSize();
    return {-1, side_ == Side::Top ? -1 : 0, size.width + 1, size.height};
}

void ControlBar::Layout()
{
    const Rect outline = Outline();
    Rect free{outline.left + HorizontalInset, outline.top + VerticalInset,
              outline.right - 1 - HorizontalInset, outline.bottom - 1 - VerticalInset};
    for (ControlGroup& group : groups_) {
        if (group.GetGravity() != Gravity::Fill)
            group.Layout(TakePlace(free, group));
    }
    // The filling group needs a second pass, since its room is known only when the side groups
    // have taken theirs, wherever it stands in the order of adding.
    for (ControlGroup& group : groups_) {
        if (group.GetGravity() == Gravity::Fill)
            group.Layout(free.Width() > GroupGap ? free : Rect{});
    }
    Invalidate();
}

void ControlBar::OnPaint(KitCanvas& canvas)
{
    DrawPlate(canvas, Outline());
    for (const ControlGroup& group : groups_)
        group.Paint(canvas);
}

BarControl* ControlBar::ControlAt(Point point) const
{
    for (const ControlGroup& group : groups_) {
        if (BarControl* control = group.ControlAt(point))
            return control;
    }
    return nullptr;
}

void ControlBar::OnButtonDown(const MouseEvent& event)
{
    if (event.button != MouseButton::Left || held_)
        return;
    held_ = ControlAt(event.position);
    if (held_)
        held_->OnPressed(true);
}

void ControlBar::OnMouseMove(const MouseEvent& event)
{
    // While a control is held it only learns whether the pointer is over it; hovered_ stays as it
    // was.
    if (held_)
        held_->OnPressed(held_->Bounds().Contains(event.position));
    else
        Hover(ControlAt(event.position));
}

void ControlBar::OnButtonUp(const MouseEvent& event)
{
    if (event.button != MouseButton::Left || !held_)
        return;
    // held_ is cleared before the action runs, so an action that leads back into the bar finds no
    // control held.
    BarControl& released = *std::exchange(held_, nullptr);
    released.OnPressed(false);
    if (released.Bounds().Contains(event.position)) {
        // What the click has to report must not be covered by the hint.
        OnHover(std::nullopt);
        released.OnClick();
    }
}

void ControlBar::Hover(const BarControl* control)
{
    // Only a change is reported. OnButtonUp withdraws the hint without touching hovered_, so moves
    // within the clicked control do not bring it back.
    if (std::exchange(hovered_, control) != control)
        OnHover(control ? std::optional(control->Hint()) : std::nullopt);
}

} // namespace jarv
