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

} // namespace jarv
