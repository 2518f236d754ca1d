#pragma once

#include "controls/DeleteKeyListBox.h"
#include "controls/DialogBase.h"
#include "macro/menu/MacroMenuFile.h"

#include <optional>
#include <vector>

namespace jarv {

/// Edits the entries of the Macros menu. Each change is made in the list at once: there is no OK.
class MacroOptionsDialog : public DialogBase {
public:
    MacroOptionsDialog(KitWindow& parent, std::vector<MacroMenuEntry>& entries);

    bool Changed() const { return changed_; }

private:
    void OnSelect();
    void OnEditChange();
    void OnFind();
    void OnAdd();
    void OnUpdate();
    void OnDelete();

    /// What the two fields say; nothing, after a report, when the macro file is not to be found.
    std::optional<MacroMenuEntry> CheckedEntry();
    void NoteChange();
    void ShowEntries();
    void ClearFields();

    std::vector<MacroMenuEntry>& entries_;
    DeleteKeyListBox list_;
    KitEdit macroFile_;
    KitEdit menuText_;
    KitButton add_;
    KitButton update_;
    KitButton delete_;
    bool changed_ = false;
};

} // namespace jarv
