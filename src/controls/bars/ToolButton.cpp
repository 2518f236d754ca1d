/*
 * Paints a picture on a plate and asks for a repaint when the pressed state changes.
 */
#include "controls/bars/ToolButton.h"

#include "controls/bars/ControlBar.h"
#include "controls/bars/Relief.h"

#include <utility>

namespace jarv {

ToolButton::ToolButton(ControlBar& bar, const ImageStrip& images, int image, std::string_view hint,
                       std::function<void()> action)
    : bar_(bar), images_(images), image_(image), hint_(hint), action_(std::move(action))
{
}

void ToolButton::Paint(KitCanvas& canvas) const
{
    DrawPlate(canvas, Bounds(), pressed_);
    // The picture moves one pixel right and down with the press.
    const int inset = pressed_ ? 3 : 2;
    images_.Draw(canvas, {Bounds().left + inset, Bounds().top + inset}, image_);
}

void ToolButton::OnPressed(bool pressed)
{
    // Dragging repeats the same state with each mouse move, so only a change repaints.
    if (std::exchange(pressed_, pressed) != pressed)
        bar_.Invalidate(Bounds());
}

} // namespace jarv
