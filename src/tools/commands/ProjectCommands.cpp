/*
 * Connects the project commands to the ProjectManager, and the copy command to the OutputWindows.
 * Each handler is a small adapter that takes what it needs from the CommandContext, calls the
 * manager and reports the result where there is something to tell. The handlers keep references to
 * both objects, which must therefore live as long as the table can run them.
 */
#include "tools/commands/ProjectCommands.h"

#include "editor/CommandContext.h"
#include "editor/CommandTable.h"
#include "editor/EditorFrame.h"
#include "editor/commands/SignalCommands.h"
#include "tools/compile/ProjectManager.h"
#include "tools/output/OutputWindow.h"
#include "tools/output/OutputWindows.h"

namespace jarv {
namespace {

bool ProjectMake(ProjectManager& project, CommandContext& context)
{
    // Saving comes first because the make works on files on disk, not on the text held in the
    // editor.
    context.RunHandler(CommandId::FileSaveAllNamed);
    return project.Make();
}

bool ProjectOpen(ProjectManager& project, CommandContext& context)
{
    project.Open(context.Frame().Window());
    // Whether there is a project to name is read from the manager's state, since Open gives no
    // result here.
    if (project.IsOpen())
        Report(Text::ProjectOpened, ReportKind::Information, project.CurrentProject());
    return true;
}

bool ProjectClose(ProjectManager& project, CommandContext&)
{
    project.Close();
    Report(Text::ProjectClosed);
    return true;
}

bool ProjectSetup(ProjectManager& project, CommandContext& context)
{
    project.ShowOptions(context.Frame().Window());
    return true;
}

bool ProjectCurrent(ProjectManager& project, CommandContext&)
{
    Report(project.IsOpen() ? "Current project is '" + project.CurrentProject() + "'"
                            : "No project currently open");
    return true;
}

bool ProjectOutputView(ProjectManager& project, CommandContext& context)
{
    // Results are loaded into a window only when there is none of this kind to activate.
    if (!context.ActivateWindowOfKind(WindowKind::ProjectOutput))
        project.ShowResults();
    context.SuppressRefresh();
    return true;
}

bool ProjectOutputCopy(OutputWindows& windows, CommandContext&)
{
    return windows.CopyToClipboard(WindowKind::ProjectOutput);
}

} // namespace

void BindProjectCommands(CommandTable& table, ProjectManager& project, OutputWindows& windows)
{
    // Puts the project in front as the first argument, so that each handler is left with the
    // context alone, as the table calls it. Without std::ref the manager itself would be copied
    // into the handler.
    const auto bind = [&](CommandId id, auto handler) {
        table.Bind(id, std::bind_front(handler, std::ref(project)));
    };
    bind(CommandId::ProjectMake, ProjectMake);
    bind(CommandId::ProjectOpen, ProjectOpen);
    bind(CommandId::ProjectClose, ProjectClose);
    bind(CommandId::ProjectSetup, ProjectSetup);
    bind(CommandId::ProjectCurrent, ProjectCurrent);
    bind(CommandId::ProjectOutputView, ProjectOutputView);
    table.Bind(CommandId::ProjectOutputCopy, std::bind_front(ProjectOutputCopy, std::ref(windows)));
    for (const CommandId id :
         {CommandId::ProjectMakeAll, CommandId::ProjectDisplay, CommandId::ProjectExecute})
        table.Bind(id, NotYetImplemented);
}

} // namespace jarv
