#pragma once

#include "kit/ui/KitControls.h"

#include <string>
#include <string_view>

namespace jarv {

/// A combo box that keeps the last three texts entered in it in a file of the configuration directory. A text
/// is entered when the box loses the focus, or its dialog ends while it has it.
class HistoryComboBox : public KitComboBox {
public:
    HistoryComboBox(KitResourceDialog& dialog, int id, std::string_view fileName,
                    TextEncoding encoding = TextEncoding::Names);

    /// Selects the text, after giving it the slot of the oldest entry if it is new.
    void AddEntry(std::string_view text);

private:
    void Load();
    void Save() const;

    std::string path_;
    int nextSlot_ = 0;
};

} // namespace jarv
