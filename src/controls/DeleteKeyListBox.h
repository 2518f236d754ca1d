#pragma once

#include "kit/ui/KitControls.h"

namespace jarv {

/// A list box that tells its dialog when Delete is pressed on a selected line.
class DeleteKeyListBox : public KitListBox {
public:
    using KitListBox::KitListBox;

    void OnDeleteItem(std::function<void(int index)> handler);
    /// Selects the line that takes its place, or else the new last line.
    void RemoveAndSelectNeighbour(int index);
};

} // namespace jarv
