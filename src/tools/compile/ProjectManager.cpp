#include "tools/compile/ProjectManager.h"

#include "controls/FileDialog.h"
#include "kit/system/FileSystem.h"
#include "text/files/Paths.h"
#include "text/services/IniFile.h"
#include "tools/dialogs/ProjectOptionsDialog.h"
#include "tools/output/OutputWindow.h"
#include "tools/output/OutputWindows.h"

namespace jarv {
namespace {

constexpr BatchStyle Style{.iniSection = "Project",
                           .noun = "Make",
                           .process = "build process",
                           .listsOutcome = false,
                           .startFailure = ReportKind::HeldError};

constexpr std::string_view ProjectFilters =
    "Make Files (*.mak)|*.mak|Batch Files (*.bat) |*.bat|All Files (*.*)|*.*|";

} // namespace

ProjectManager::ProjectManager(OutputWindows& windows, const ToolVariables& variables)
    : windows_(windows),
      variables_(variables),
      run_(Style),
      command_{.format = TheIniFile->ReadString(Style.iniSection, "Command", "MAKE -f %s"),
               .sample = TheIniFile->ReadString(Style.iniSection, "FileName", "SAMPLE.MAK")},
      path_(TheIniFile->ReadString(Style.iniSection, "Current")),
      open_(!path_.empty())
{
    if (open_)
        run_.AdoptErrorFile(BatchFiles(path_));
}

ProjectManager::~ProjectManager()
{
    TheIniFile->WriteString(Style.iniSection, "Command", command_.format);
    TheIniFile->WriteString(Style.iniSection, "FileName", command_.sample);
    TheIniFile->WriteString(Style.iniSection, "Current", path_);
}

void ProjectManager::Open(KitWindow& parent)
{
    Report(Text::SelectFileName, ReportKind::Information, "project", "opened.");
    const auto chosen = OpenFileDialog(parent, "Open Project", ProjectFilters, HelpNumber::OpenProject).Run();
    open_ = chosen.has_value();
    path_ = chosen.value_or(path_);
}

void ProjectManager::Close()
{
    if (!path_.empty())
        run_.DeleteErrorFile(BatchFiles(path_));
    path_.clear();
    open_ = false;
}

bool ProjectManager::Make()
{
    if (IsBusy())
        return Refuse(Text::SpawnActive);
    if (!open_)
        return Refuse(Text::NoProject);
    if (!FileExists(path_)) {
        Report(Text::ProjectOpenFailed, ReportKind::HeldError, path_);
        return false;
    }

    windows_.Project().StartAfresh();
    const BatchFiles files(path_);
    const std::string_view name = ShortName(path_);
    return run_.Start(files, FillFormat(command_.format, name), name, [this, files](Severity outcome) {
        run_.Present(windows_.Project(), files, outcome, outcome != Severity::None, true);
    });
}

void ProjectManager::ShowResults()
{
    if (!open_ || IsBusy()) {
        windows_.Project().StartAfresh();
        return windows_.Project().ShowAndFocus();
    }
    const BatchFiles files(path_);
    run_.Judge(files, [this, files](Severity outcome) {
        run_.Present(windows_.Project(), files, outcome, true, false);
    });
}

void ProjectManager::ShowOptions(KitWindow& parent)
{
    ProjectOptionsDialog(parent, run_.Settings(), command_, variables_).RunModal();
}

} // namespace jarv
