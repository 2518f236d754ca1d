#include "tools/dialogs/ToolOptionsDialog.h"

#include "controls/FileDialog.h"
#include "text/services/StatusReporter.h"
#include "tools/Programs.h"
#include "tools/ToolsFile.h"
#include "tools/dialogs/FieldChecks.h"

#include <algorithm>

namespace jarv {
namespace {

constexpr int LongestMenuText = 40;

} // namespace

ToolOptionsDialog::ToolOptionsDialog(KitWindow& parent, std::vector<ToolRecord>& tools)
    : DialogBase(parent, ToolOptionsLayout(), HelpNumber::ToolOptions), tools_(tools)
{
    menuText_.LimitText(LongestMenuText);
    windows_.SetChecked(true);
    display_.Set(RunDisplay::Normal);
    StartAfresh();

    const auto changed = [this] { UpdateButtons(); };
    for (KitEdit* edit : {&program_, &menuText_, &arguments_, &directory_})
        edit->OnChange(changed);
    for (KitCheckBox* box : {&captureOutput_, &captureErrors_, &askArguments_, &saveFirst_})
        box->OnClick(changed);
    display_.OnClick(changed);
    for (KitRadioButton* kind : {&dos_, &windows_, &commandLine_})
        kind->OnClick([this] { OnKind(); });
    list_.OnSelect([this] { OnSelect(); });
    list_.OnDeleteItem([this](int) { OnDelete(); });
    add_.OnClick([this] { OnAdd(); });
    update_.OnClick([this] { OnUpdate(); });
    delete_.OnClick([this] { OnDelete(); });
    OnClick(ToolOptionsControl::Find, [this] { OnFind(); });
}

void ToolOptionsDialog::OnKind()
{
    captureOutput_.SetChecked(!windows_.IsChecked());
    captureErrors_.SetChecked(false);
    if (commandLine_.IsChecked()) {
        if (program_.IsEnabled())
            keptProgram_ = program_.GetText();
        program_.SetText(CommandProcessorName);
    } else if (!program_.IsEnabled()) {
        program_.SetText(keptProgram_);
    }
    program_.SetEnabled(!commandLine_.IsChecked());
    UpdateButtons();
}

void ToolOptionsDialog::OnSelect()
{
    const auto index = list_.Selection();
    if (!index)
        return;
    const ToolRecord& tool = tools_[*index];
    (tool.kind == ToolKind::Dos           ? dos_
     : tool.kind == ToolKind::CommandLine ? commandLine_
                                          : windows_)
        .SetChecked(true);
    display_.Set(tool.display);
    captureOutput_.SetChecked(tool.captureOutput);
    captureErrors_.SetChecked(tool.captureErrors);
    askArguments_.SetChecked(tool.askArguments);
    saveFirst_.SetChecked(tool.saveFirst);
    program_.SetEnabled(tool.kind != ToolKind::CommandLine);
    program_.SetText(tool.program);
    menuText_.SetText(tool.menuText);
    arguments_.SetText(tool.arguments);
    directory_.SetText(tool.directory);
    add_.SetEnabled(false);
    update_.SetEnabled(false);
    delete_.SetEnabled(true);
}

void ToolOptionsDialog::OnFind()
{
    Report(Text::SelectFileName, ReportKind::Information, "tool", "used.");
    const auto program = OpenFileDialog(*this, "Find Tool", ProgramFilters).Run();
    if (!program)
        return;
    if (commandLine_.IsChecked())
        dos_.SetChecked(true);
    StartAfresh();
    program_.SetText(*program);
    menuText_.SetFocus();
}

void ToolOptionsDialog::OnAdd()
{
    if (std::ssize(tools_) >= MaxTools)
        return Report(Text::TooManyTools, ReportKind::Refusal);
    ToolRecord tool = ReadControls();
    if (!Validate(tool))
        return;

    if (const auto old = std::ranges::find(tools_, tool.menuText, &ToolRecord::menuText);
        old != tools_.end()) {
        const std::string question = LoadFormattedMessage(Text::AskReplaceTool, tool.menuText);
        if (ShowMessageBoxOwned(*this, question, ApplicationTitle, MessageStyle::YesNo) != Answer::Yes)
            return;
        tools_.erase(old);
    }
    tools_.push_back(tool);
    StartAfresh();
}

void ToolOptionsDialog::OnUpdate()
{
    const auto index = list_.Selection();
    if (ToolRecord tool = ReadControls(); index && Validate(tool)) {
        tools_[*index] = tool;
        StartAfresh();
    }
}

void ToolOptionsDialog::OnDelete()
{
    if (const auto index = list_.Selection())
        tools_.erase(tools_.begin() + *index);
    StartAfresh();
}

void ToolOptionsDialog::StartAfresh()
{
    list_.Clear();
    for (const ToolRecord& tool : tools_)
        list_.Add(tool.menuText);
    for (KitEdit* edit : {&menuText_, &arguments_, &directory_})
        edit->SetText("");

    const bool commandLine = commandLine_.IsChecked();
    program_.SetText(commandLine ? CommandProcessorName : "");
    program_.SetEnabled(!commandLine);
    (commandLine ? menuText_ : program_).SetFocus();
    UpdateButtons();
}

void ToolOptionsDialog::UpdateButtons()
{
    const bool complete = !program_.GetText().empty() && !menuText_.GetText().empty();
    add_.SetEnabled(complete);
    update_.SetEnabled(complete && list_.Selection());
    delete_.SetEnabled(list_.Selection().has_value());
}

ToolRecord ToolOptionsDialog::ReadControls() const
{
    return {.kind = commandLine_.IsChecked() ? ToolKind::CommandLine : ToolKind::Dos,
            .display = display_.Get(),
            .saveFirst = saveFirst_.IsChecked(),
            .captureOutput = captureOutput_.IsChecked(),
            .captureErrors = captureErrors_.IsChecked(),
            .askArguments = askArguments_.IsChecked(),
            .program = program_.GetText(),
            .menuText = menuText_.GetText(),
            .arguments = arguments_.GetText(),
            .directory = directory_.GetText()};
}

bool ToolOptionsDialog::Validate(ToolRecord& tool)
{
    if (!CheckWorkingDirectory(tool.directory))
        return Reject(directory_);
    if (tool.kind != ToolKind::CommandLine) {
        const auto path = LocateProgram(tool.program);
        if (!path)
            return RejectProgram(LoadMessage(Text::NotFoundInPath));
        tool.program = *path;
        tool.kind = IsDosProgram(*path) ? ToolKind::Dos : ToolKind::Windows;
    }
    if (tool.captureErrors && !LocateProgram(ErrorHelperName))
        return RejectProgram(LoadMessage(Text::StdErrHelperMissing));
    return FitsToolsFile(tool) || RejectProgram("A text of this tool is too long to be stored.");
}

bool ToolOptionsDialog::RejectProgram(std::string_view reason)
{
    Report(reason, ReportKind::HeldError);
    return Reject(program_);
}

} // namespace jarv
