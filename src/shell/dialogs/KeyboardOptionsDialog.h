#pragma once

#include "controls/DialogBase.h"

#include <optional>
#include <string>

namespace jarv {

class CommandContext;

/// Chooses the keymap in use, and creates, edits, deletes, imports and exports keymaps.
class KeyboardOptionsDialog : public DialogBase {
public:
    KeyboardOptionsDialog(KitWindow& parent, CommandContext& context);

private:
    void FillKeymapList();
    void UpdateState();
    /// Has a button, or a double click, work on the selected keymap.
    std::function<void()> OnSelection(void (KeyboardOptionsDialog::*action)(const std::string&));
    /// The name in the edit field; nothing, after saying why, when it will not do.
    std::optional<std::string> NewName();
    void ShowNewKeymap();

    void OnNew();
    void OnImport();
    void OnEdit(const std::string& name);
    void OnDelete(const std::string& name);
    void OnExport(const std::string& name);
    void OnUse(const std::string& name);
    bool UseKeymap(std::string_view name);

    CommandContext& context_;
    KitEdit name_;
    KitStatic current_;
    KitListBox keymaps_;
    KitButton new_;
    KitButton import_;
    KitButton edit_;
    KitButton delete_;
    KitButton export_;
    KitButton ok_;
};

} // namespace jarv
