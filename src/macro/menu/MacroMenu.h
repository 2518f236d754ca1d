#pragma once

#include "macro/menu/MacroMenuFile.h"

#include <optional>
#include <string>
#include <vector>

namespace jarv {

class EditorFrame;

/// The user's saved keyboard macros at the end of the Macros menu.
class MacroMenu {
public:
    /// Reads the list and adds its items to the menu.
    explicit MacroMenu(EditorFrame& frame);

    /// Of the entry counted from 0; nothing for an empty slot.
    std::optional<std::string> MacroFile(int index) const;

    /// Lets the user edit the list, and stores it when it has changed.
    void ShowMacroOptions();

private:
    void RebuildMenu();

    EditorFrame& frame_;
    std::vector<MacroMenuEntry> entries_;
    bool hasSeparator_ = false;
};

} // namespace jarv
