#pragma once

#include "controls/DialogBase.h"
#include "editor/keys/KeyBindingMap.h"

#include <optional>
#include <string>
#include <string_view>

namespace jarv {

/// Binds and unbinds the keys of one keymap, and saves it on Update.
class KeyBindingDialog : public DialogBase {
public:
    enum class Mode { New, Edit };

    KeyBindingDialog(KitWindow& parent, std::string_view name, KeyBindingMap keymap, Mode mode);

private:
    void SetUpFlags();
    void SetUpKeyFields();
    void SetUpFunctions();

    bool CaptureKey(const KeyEvent& event);
    void OnKeyChanged();
    void ForgetKey();
    KeyStroke SelectedPrefix() const;
    /// Selects the function that the key is bound to; false when there is none.
    bool ShowBinding();

    void BindSelected();
    void RemoveBinding();
    void OnUpdate();

    std::string name_;
    KeyBindingMap keymap_;
    PrefixKeyTable prefixes_ = PrefixKeyTable::Load();
    std::optional<KeyStroke> stroke_;
    bool changed_;

    KitCheckBox allowCuaMarking_;
    KitCheckBox keyPressRemovesMark_;
    KitCheckBox cutCopyRemovesMark_;
    KitComboBox prefix_;
    KitComboBox keyCode_;
    KitCheckBox shift_;
    KitCheckBox control_;
    KitCheckBox alt_;
    KitListBox functions_;
};

} // namespace jarv
