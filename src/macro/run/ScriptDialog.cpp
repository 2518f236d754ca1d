#include "macro/run/ScriptDialog.h"

#include "controls/FileDialog.h"
#include "macro/script/ScriptInterpreter.h"
#include "resources/dialogs/MacroDialogs.h"
#include "text/files/Paths.h"
#include "text/services/Options.h"
#include "text/services/StatusReporter.h"

#include <algorithm>

namespace jarv {
namespace {

constexpr int LongestCommandLine = 255;
constexpr int LongestAfterFind = 80;

} // namespace

ScriptDialog::ScriptDialog(KitWindow& parent, std::string& commandLine)
    : DialogBase(parent, ScriptLayout(), HelpNumber::ExecuteScript),
      commandLine_(commandLine),
      field_(*this, ScriptControl::CommandLine, "JarvMac.his"),
      run_(*this, ScriptControl::Run)
{
    LimitText(LongestCommandLine);
    field_.OnEditChange([this] { UpdateRunButton(); });
    field_.OnSelect([this] { run_.SetEnabled(true); });
    run_.OnClick([this] { OnRun(); });
    OnClick(ScriptControl::Find, [this] { OnFind(); });
    ShowCommandLine();
}

void ScriptDialog::OnRun()
{
    const std::string text = field_.GetEditText();
    const std::vector<std::string> words = SplitCommandLine(text);
    if (words.empty() || !FindAlongPath(words.front())) {
        Report(Text::FileOpenFailed, ReportKind::HeldError, text);
        field_.SetFocus();
        return;
    }
    commandLine_ = text;
    EndDialog(true);
}

void ScriptDialog::OnFind()
{
    // The file dialog leaves the chosen file's directory current.
    const DirectoryGuard scripts(TheOptions->Directory(ProgramDirectory::Scripts));
    Report(Text::SelectFileName, ReportKind::Information, "macro", "loaded.");
    const auto path =
        OpenFileDialog(*this, "Load Macro", "Script Files (*.jm)|*.jm|All Files (*.*)|*.*|").Run();
    if (!path)
        return;
    commandLine_ = path->find(' ') == std::string::npos ? *path : '"' + *path + '"';
    LimitText(LongestAfterFind);
    ShowCommandLine();
}

void ScriptDialog::LimitText(int characters)
{
    // A chosen path is never cut; only what is typed is.
    field_.LimitText(std::max(characters, static_cast<int>(commandLine_.size())));
}

void ScriptDialog::ShowCommandLine()
{
    field_.SetEditText(commandLine_);
    field_.SelectAll();
    field_.SetFocus();
    UpdateRunButton();
}

void ScriptDialog::UpdateRunButton()
{
    run_.SetEnabled(!field_.GetEditText().empty());
}

} // namespace jarv
