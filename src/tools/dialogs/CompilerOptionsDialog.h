#pragma once

#include "controls/DeleteKeyListBox.h"
#include "tools/dialogs/BatchOptionsDialog.h"

namespace jarv {

class CompileCommands;

/// Changes the commands as it goes, and the settings when it is accepted.
class CompilerOptionsDialog : public BatchOptionsDialog {
public:
    CompilerOptionsDialog(KitWindow& parent, BatchSettings& settings, CompileCommands& commands);

private:
    bool OnOk() override { return StoreSettings(); }
    void OnCommandLineChanged() override;
    void ReportMissingHelper() override;

    void OnSelect();
    void OnStore(std::optional<int> index);
    void OnDelete();
    void StartAfresh();

    CompileCommands& commands_;
    DeleteKeyListBox list_{*this, BatchOptionsControl::Commands};
    KitButton add_{*this, BatchOptionsControl::Add};
    KitButton update_{*this, BatchOptionsControl::Update};
    KitButton delete_{*this, BatchOptionsControl::Delete};
};

} // namespace jarv
