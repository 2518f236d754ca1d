/*
 * Asks for a script command line, runs it, and brings up the output window with a report when the
 * run fails. The binding owns the last command line, which the dialog is given again the next
 * time. The directory guard covers both the dialog and the run.
 */
#include "macro/run/ScriptCommands.h"

#include "editor/CommandTable.h"
#include "editor/EditorFrame.h"
#include "kit/ui/KitApplication.h"
#include "kit/ui/KitMdi.h"
#include "macro/run/EditorScriptInterpreter.h"
#include "macro/run/ScriptDialog.h"
#include "text/files/Paths.h"
#include "text/services/Options.h"
#include "text/services/StatusReporter.h"
#include "tools/ToolManager.h"
#include "tools/ToolVariables.h"
#include "tools/output/OutputWindow.h"
#include "tools/output/OutputWindows.h"

namespace jarv {
namespace {

bool MacroExecuteScript(const ScriptServices& editor, std::string& lastCommandLine)
{
    const DirectoryGuard scripts(TheOptions->Directory(ProgramDirectory::Scripts));
    if (!ScriptDialog(editor.frame.Window(), lastCommandLine).RunModal() || PumpMessages())
        return false;

    // A copy: while the script yields, the user may run another.
    const std::string commandLine = lastCommandLine;
    // Variables are expanded only for the run, so the report below shows the line as entered.
    const bool clean = EditorScriptInterpreter(editor).Run(editor.tools.Variables().Expand(commandLine));
    // While quitting, a failed run is passed over, with no window shown and no report.
    if (!clean && !TheApplication->IsQuitting()) {
        editor.output.Standard().ShowAndFocus();
        Report(Text::ScriptFailed, ReportKind::HeldError, commandLine);
    }
    return true;
}

} // namespace

void BindScriptCommands(CommandTable& table, const ScriptServices& editor)
{
    // The closure has to be mutable, because it keeps the command line between calls.
    table.Bind(CommandId::MacroExecuteScript,
               [editor, lastCommandLine = std::string()](CommandContext&) mutable {
                   return MacroExecuteScript(editor, lastCommandLine);
               });
}

} // namespace jarv
