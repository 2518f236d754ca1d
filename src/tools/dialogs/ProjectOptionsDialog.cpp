#include "tools/dialogs/ProjectOptionsDialog.h"

#include "text/services/Ascii.h"
#include "text/services/StatusReporter.h"
#include "tools/ToolVariables.h"
#include "tools/compile/CommandFormat.h"

namespace jarv {

ProjectOptionsDialog::ProjectOptionsDialog(KitWindow& parent, BatchSettings& settings, SampleCommand& command,
                                           const ToolVariables& variables)
    : BatchOptionsDialog(parent, ProjectOptionsLayout(), HelpNumber::ProjectOptions, settings),
      command_(command),
      variables_(variables)
{
    OnClick(BatchOptionsControl::Update, [this] { OnUpdate(); });
    ShowChosenMode();
}

std::string ProjectOptionsDialog::FirstCommandLine() const
{
    return variables_.ExpandCommand(command_.format, ToLower(command_.sample)).Text();
}

void ProjectOptionsDialog::ReportMissingHelper()
{
    Report(Text::StdErrHelperMissing, ReportKind::HeldError);
}

void ProjectOptionsDialog::OnUpdate()
{
    if ((!UsesJarvFile() || StoreCommand()) && StoreSettings())
        EndDialog(true);
}

bool ProjectOptionsDialog::StoreCommand()
{
    if (!CheckCommandLine())
        return false;
    const auto command = SampleCommand::Parse(CommandLine());
    if (!command) {
        ShowMessageBoxOwned(*this, LoadMessage(Text::BadCommandLine), ErrorCaption, MessageStyle::Error);
        EditCommandLine();
        return false;
    }
    command_ = *command;
    return true;
}

} // namespace jarv
