#pragma once

#include "controls/DialogBase.h"

namespace jarv {

struct OptionValues;

/// Edits how the editor behaves. Only Update changes the options.
class EditorOptionsDialog : public DialogBase {
public:
    EditorOptionsDialog(KitWindow& parent, OptionValues& options);

private:
    bool IsChecked(int id);
    void SetChecked(int id, bool checked = true);
    void ShowTabSize();
    void EnableNumbers();
    void Update();
    void Store();

    OptionValues& options_;
    KitEdit tabSize_;
    KitCheckBox lineWrap_;
    KitEdit wrapColumn_;
    KitCheckBox autoBackup_;
    KitEdit backupInterval_;
    KitEdit searchPath_;
};

} // namespace jarv
