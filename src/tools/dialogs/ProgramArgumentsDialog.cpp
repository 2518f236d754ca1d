#include "tools/dialogs/ProgramArgumentsDialog.h"

#include "tools/ToolRecord.h"
#include "tools/dialogs/FieldChecks.h"

namespace jarv {

ProgramArgumentsDialog::ProgramArgumentsDialog(KitWindow& parent, ToolRecord& record)
    : DialogBase(parent, ProgramArgumentsLayout(), HelpNumber::ProgramArguments), record_(record)
{
    program_.SetText(record.program);
    arguments_.SetText(record.arguments);
    directory_.SetText(record.directory);
    arguments_.SetFocus();
    OnClick(ProgramArgumentsControl::Run, [this] { OnRun(); });
}

void ProgramArgumentsDialog::OnRun()
{
    if (!CheckWorkingDirectory(directory_.GetText()))
        return directory_.SetFocus();
    record_.arguments = arguments_.GetText();
    record_.directory = directory_.GetText();
    EndDialog(true);
}

} // namespace jarv
