#pragma once

#include "controls/DialogBase.h"
#include "kit/ui/KitControls.h"
#include "resources/dialogs/ToolDialogs.h"

namespace jarv {

struct ToolRecord;

/// Asks for the arguments and the directory of a run, and puts them into its record.
class ProgramArgumentsDialog : public DialogBase {
public:
    ProgramArgumentsDialog(KitWindow& parent, ToolRecord& record);

private:
    void OnRun();

    ToolRecord& record_;
    KitEdit arguments_{*this, ProgramArgumentsControl::Arguments};
    KitEdit directory_{*this, ProgramArgumentsControl::Directory};
    KitStatic program_{*this, ProgramArgumentsControl::Program};
};

} // namespace jarv
