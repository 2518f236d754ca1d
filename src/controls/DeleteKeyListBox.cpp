/*
 * Turns Delete on a selected line into a call of the dialog's handler, which can then remove the
 * line and keep a selection.
 */
#include "controls/DeleteKeyListBox.h"

namespace jarv {

void DeleteKeyListBox::OnDeleteItem(std::function<void(int index)> handler)
{
    OnKey([this, handler](const KeyEvent& event) {
        const std::optional<int> selected = Selection();
        if (event.key != Key::Delete || !selected)
            return false;
        handler(*selected);
        return true;
    });
}

void DeleteKeyListBox::RemoveAndSelectNeighbour(int index)
{
    Remove(index);
    // Removing index 2 of three lines leaves two, so index 1 is selected.
    if (Count() > 0)
        Select(index < Count() ? index : index - 1);
}

} // namespace jarv
