/*
 * Runs the user's tools, typed commands and shells, and shows what they printed. The ways of
 * running come together in `Start`, which expands the variables and then chooses: a record that
 * captures nothing is started and forgotten, the others go through the one spawner. When a
 * captured run ends, the spawner's handler fills the Standard Output window from the output file.
 * The tool list is read once at construction; after a change in the options dialog it is written
 * back and the menu is built anew.
 */
#include "tools/ToolManager.h"

#include "editor/CommandContext.h"
#include "editor/EditorFrame.h"
#include "kit/system/FileSystem.h"
#include "resources/Menus.h"
#include "text/files/Paths.h"
#include "text/services/StatusReporter.h"
#include "tools/Programs.h"
#include "tools/ToolVariables.h"
#include "tools/ToolsFile.h"
#include "tools/dialogs/DosCommandDialog.h"
#include "tools/dialogs/ProgramArgumentsDialog.h"
#include "tools/dialogs/ToolOptionsDialog.h"
#include "tools/output/OutputWindow.h"
#include "tools/output/OutputWindows.h"

#include <algorithm>
#include <utility>

namespace jarv {
namespace {

constexpr int PollMilliseconds = 350;

} // namespace

ToolManager::ToolManager(EditorFrame& frame, OutputWindows& windows, const ToolVariables& variables)
    : frame_(frame),
      windows_(windows),
      variables_(variables),
      tools_(ReadToolsFile()),
      spawner_(PollMilliseconds)
{
    PutProgramDirectoryOnPath();
    RebuildMenu();
}

bool ToolManager::RunRecord(ToolRecord record)
{
    // The record is a copy, so arguments given in the dialog hold for this run and leave the tool
    // as it was. Saving comes later, so a cancelled dialog saves nothing.
    if (record.askArguments && !ProgramArgumentsDialog(frame_.Window(), record).RunModal())
        return false;
    if (record.saveFirst)
        frame_.Context().SaveCurrentDocument();
    // The spawner watches one run at a time. Runs without capture do not use it and need not wait.
    if (record.Captures() && IsBusy()) {
        Report(Text::SpawnActive);
        return false;
    }
    return Start(std::move(record));
}

bool ToolManager::RunTool(int index)
{
    // The index counts from 0: with three tools, 2 is the last that runs and 3 is reported as an
    // internal error.
    if (index < std::ssize(tools_))
        return RunRecord(tools_[static_cast<std::size_t>(index)]);
    Report(Text::InternalError, ReportKind::HeldError, "jfwexe01", "669");
    return false;
}

void ToolManager::RunDosCommand()
{
    if (IsBusy())
        return Report(Text::SpawnActive, ReportKind::Refusal);
    if (!typedCommand_) {
        typedCommand_ = ToolRecord::ForCommandLine("");
        typedCommand_->directory = CurrentDirectory();
    }
    // The dialog is given the kept record, so the command is there again next time. `Start`
    // expands a copy, which leaves the $-variables in it as they were typed.
    if (DosCommandDialog(frame_.Window(), *typedCommand_).RunModal())
        Start(*typedCommand_);
}

void ToolManager::StartDosShell(const std::string& directory)
{
    Report("");
    // Empty arguments make this an interactive shell. Capturing is on by default and has to be
    // turned off, or the shell would become a watched run without a terminal.
    Start({.kind = ToolKind::CommandLine,
           .display = RunDisplay::Normal,
           .captureOutput = false,
           .directory = directory});
}

bool ToolManager::Start(ToolRecord record)
{
    const ShellText arguments = variables_.ExpandCommand(record.arguments);
    record.arguments = arguments.Text();
    if (!record.Captures()) {
        const auto failure = Spawner::RunUnwatched(record);
        return !failure || Refuse(*failure);
    }

    ReportKept(std::string(ShortName(record.program)) + ' ' + arguments.Shown());
    // The output is shown whether or not the command succeeded. The handler can hold `this`
    // because the spawner that keeps it is a member.
    if (const auto failure = spawner_.Run(record, [this](bool) { ShowCapturedOutput(true); }))
        return Refuse(*failure);
    // Worked out now, since the current directory may be another one by the time the output is
    // shown.
    capturedDirectory_ = JoinPath(CurrentDirectory(), record.directory);
    return true;
}

void ToolManager::ShowCapturedOutput(bool withSound)
{
    OutputWindow& window = windows_.Standard();
    window.StartAfresh();
    // Before the first captured run, and while one is going on, there is no finished output to
    // add.
    if (!capturedDirectory_ || IsBusy())
        return window.ShowAndFocus();

    if (window.AddFile(spawner_.OutputFile(), *capturedDirectory_)) {
        window.AddLines({"", CommandCompletedText});
        window.ShowAndFocus();
        Report(CommandCompletedText, withSound ? ReportKind::Refusal : ReportKind::Information);
    } else {
        for (const Text line : {Text::NoOutputLine1, Text::NoOutputLine2, Text::NoOutputLine3})
            window.AddLine(LoadMessage(line));
        window.ShowAndFocus();
        Report(Text::ErrorFileOpenFailed, ReportKind::HeldError, spawner_.OutputFile());
    }
}

void ToolManager::ShowToolOptions()
{
    // The dialog works on `tools_` itself, so a copy is needed to tell whether anything changed.
    const std::vector<ToolRecord> before = tools_;
    ToolOptionsDialog(frame_.Window(), tools_).RunModal();
    if (tools_ == before)
        return;
    WriteToolsFile(tools_);
    RebuildMenu();
    frame_.Context().UpdateMenuHints();
}

void ToolManager::RebuildMenu()
{
    KitMenu& menu = frame_.Menu(MenuName::Tools);
    std::vector<MenuItem> items = menu.Items();
    // The tools stand behind the first item with the id 0, the separator, so all from there on is
    // replaced. This counts on the default item added below having that id; otherwise each rebuild
    // would add the tools once more.
    items.erase(std::ranges::find(items, 0, &MenuItem::id), items.end());
    if (!tools_.empty())
        items.emplace_back();
    // There are commands for `MaxTools` tools: of 17 tools, the first 15 get an item.
    for (int n = 0; n < std::ssize(tools_) && n < MaxTools; ++n)
        items.push_back(
            {MenuId(NthCommand(CommandId::ToolsExecute1, n)), tools_[static_cast<std::size_t>(n)].menuText});
    menu.SetItems(items);
}

} // namespace jarv
