/*
 * Hooks the list box's drawing callback and paints each item in a fixed order: background, the
 * subclass's DrawItem, then the focus rectangle, which therefore lies on top.
 */
#include "controls/OwnerDrawListBox.h"

#include "kit/ui/KitCanvas.h"

namespace jarv {

OwnerDrawListBox::OwnerDrawListBox(KitResourceDialog& dialog, int id) : KitListBox(dialog, id)
{
    KitListBox::OnDrawItem(std::bind_front(&OwnerDrawListBox::OnDrawItem, this));
}

void OwnerDrawListBox::OnDrawItem(KitCanvas& canvas, const Rect& area, int index, bool selected, bool focused)
{
    canvas.Fill(area, DesktopColour(selected ? SystemColour::Highlight : SystemColour::Window));
    DrawItem(canvas, area, index,
             DesktopColour(selected ? SystemColour::HighlightText : SystemColour::WindowText));
    // In a row 16 high that starts at 0, the rectangle starts at 17.
    if (focused)
        canvas.DrawFocusRect({area.left + area.Height() + 1, area.top, area.right, area.bottom});
}

} // namespace jarv
