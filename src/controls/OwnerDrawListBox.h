#pragma once

#include "kit/ui/KitControls.h"

namespace jarv {

/// A list box whose subclass draws the items. The focus rectangle leaves out a square at the left end.
class OwnerDrawListBox : public KitListBox {
public:
    OwnerDrawListBox(KitResourceDialog& dialog, int id);

protected:
    /// The area is already filled with the background of a plain or a selected item.
    virtual void DrawItem(KitCanvas& canvas, const Rect& area, int index, Rgb textColour) = 0;

private:
    void OnDrawItem(KitCanvas& canvas, const Rect& area, int index, bool selected, bool focused);
};

} // namespace jarv
