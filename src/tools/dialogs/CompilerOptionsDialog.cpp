#include "tools/dialogs/CompilerOptionsDialog.h"

#include "text/services/StatusReporter.h"
#include "tools/compile/CompileCommands.h"

namespace jarv {

CompilerOptionsDialog::CompilerOptionsDialog(KitWindow& parent, BatchSettings& settings,
                                             CompileCommands& commands)
    : BatchOptionsDialog(parent, CompilerOptionsLayout(), HelpNumber::CompilerOptions, settings),
      commands_(commands)
{
    list_.SetItems(commands.DisplayTexts());
    list_.OnSelect([this] { OnSelect(); });
    list_.OnDeleteItem([this](int) { OnDelete(); });
    add_.OnClick([this] { OnStore(std::nullopt); });
    update_.OnClick([this] { OnStore(list_.Selection()); });
    delete_.OnClick([this] { OnDelete(); });
    ShowChosenMode();
}

void CompilerOptionsDialog::OnCommandLineChanged()
{
    add_.SetEnabled(!CommandLine().empty());
    update_.SetEnabled(!CommandLine().empty() && list_.Selection());
    delete_.SetEnabled(list_.Selection().has_value());
}

void CompilerOptionsDialog::ReportMissingHelper()
{
    ShowMessageBoxOwned(*this, LoadMessage(Text::StdErrHelperMissing), ErrorCaption, MessageStyle::Error);
}

void CompilerOptionsDialog::OnSelect()
{
    if (const auto index = list_.Selection())
        SetCommandLine(list_.ItemText(*index));
}

void CompilerOptionsDialog::OnStore(std::optional<int> index)
{
    if (!CheckCommandLine())
        return;
    if (const auto reason = commands_.Store(CommandLine(), index)) {
        Refuse(*reason);
        return EditCommandLine();
    }
    StartAfresh();
}

void CompilerOptionsDialog::OnDelete()
{
    if (const auto index = list_.Selection())
        commands_.Delete(*index);
    StartAfresh();
}

void CompilerOptionsDialog::StartAfresh()
{
    list_.SetItems(commands_.DisplayTexts());
    SetCommandLine("");
    EditCommandLine();
}

} // namespace jarv
