#pragma once

#include "controls/DialogBase.h"
#include "controls/HistoryComboBox.h"
#include "resources/dialogs/ToolDialogs.h"

namespace jarv {

struct ToolRecord;

/// Asks for a command line and its directory. The record keeps the directory even when it is cancelled.
class DosCommandDialog : public DialogBase {
public:
    DosCommandDialog(KitWindow& parent, ToolRecord& record);

private:
    void OnCancel() override;
    void OnRun();
    void OnFind();
    void UpdateRunButton();

    ToolRecord& record_;
    KitStatic program_{*this, DosCommandControl::Program};
    HistoryComboBox arguments_{*this, DosCommandControl::Arguments, "JarvArg.his"};
    HistoryComboBox directory_{*this, DosCommandControl::Directory, "JarvDir.his"};
    KitButton run_{*this, DosCommandControl::Run};
};

} // namespace jarv
