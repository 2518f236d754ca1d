#include "tools/dialogs/DosCommandDialog.h"

#include "controls/FileDialog.h"
#include "text/services/StatusReporter.h"
#include "tools/ShellText.h"
#include "tools/ToolRecord.h"
#include "tools/dialogs/FieldChecks.h"

namespace jarv {

DosCommandDialog::DosCommandDialog(KitWindow& parent, ToolRecord& record)
    : DialogBase(parent, DosCommandLayout(), HelpNumber::DosCommandLine), record_(record)
{
    program_.SetText(record.program);
    arguments_.SetEditText(record.arguments);
    directory_.SetEditText(record.directory);
    arguments_.SetFocus();
    arguments_.SelectAll();
    UpdateRunButton();

    arguments_.OnEditChange([this] { UpdateRunButton(); });
    arguments_.OnSelect([this] { run_.SetEnabled(true); });
    run_.OnClick([this] { OnRun(); });
    OnClick(DosCommandControl::Find, [this] { OnFind(); });
}

void DosCommandDialog::OnCancel()
{
    record_.directory = directory_.GetEditText();
    DialogBase::OnCancel();
}

void DosCommandDialog::OnRun()
{
    if (!CheckWorkingDirectory(directory_.GetEditText()))
        return directory_.SetFocus();
    record_.arguments = arguments_.GetEditText();
    record_.directory = directory_.GetEditText();
    EndDialog(true);
}

void DosCommandDialog::OnFind()
{
    Report(Text::SelectFileName, ReportKind::Information, "EXE", "loaded.");
    if (const auto program = OpenFileDialog(*this, "Find Executable", ProgramFilters).Run()) {
        arguments_.SetEditText(ShellText().AddValue(*program).Text());
        arguments_.SetFocus();
        UpdateRunButton();
    }
}

void DosCommandDialog::UpdateRunButton()
{
    run_.SetEnabled(!arguments_.GetEditText().empty());
}

} // namespace jarv
