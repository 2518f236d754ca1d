/*
 * Connects the tool and standard output commands to the ToolManager and the OutputWindows. The
 * handlers hold references to these, so both must outlive the table's use of them. Except for
 * running a numbered tool and copying, whose results are passed on, the handlers return true
 * whatever the manager did.
 */
#include "tools/commands/ToolCommands.h"

#include "editor/CommandContext.h"
#include "editor/CommandTable.h"
#include "text/files/Paths.h"
#include "text/store/Document.h"
#include "tools/ToolManager.h"
#include "tools/ToolsFile.h"
#include "tools/output/OutputWindow.h"
#include "tools/output/OutputWindows.h"

namespace jarv {
namespace {

bool ToolsShell(ToolManager& tools, CommandContext& context)
{
    const Document* document = context.ActiveDocument();
    // The shell gets the directory of the active document, or an empty one when no document is
    // active.
    tools.StartDosShell(document ? PathParts(document->File().Name()).dir : "");
    return true;
}

bool ToolsCommand(ToolManager& tools, CommandContext&)
{
    tools.RunDosCommand();
    return true;
}

bool ToolsExecute(ToolManager& tools, CommandContext&, int n)
{
    return tools.RunTool(n);
}

bool OptionsTools(ToolManager& tools, CommandContext&)
{
    tools.ShowToolOptions();
    return true;
}

bool StandardOutputView(ToolManager& tools, CommandContext& context)
{
    // Captured output is shown, and the refresh suppressed, only when no window of this kind could
    // be activated.
    if (!context.ActivateWindowOfKind(WindowKind::StandardOutput)) {
        tools.ShowCapturedOutput(false);
        context.SuppressRefresh();
    }
    return true;
}

bool StandardOutputCopy(OutputWindows& windows, CommandContext&)
{
    return windows.CopyToClipboard(WindowKind::StandardOutput);
}

} // namespace

void BindToolCommands(CommandTable& table, ToolManager& tools, OutputWindows& windows)
{
    table.Bind(CommandId::ToolsShell, std::bind_front(ToolsShell, std::ref(tools)));
    table.Bind(CommandId::ToolsCommand, std::bind_front(ToolsCommand, std::ref(tools)));
    // One handler serves MaxTools commands: it takes a number after the context and passes it to
    // RunTool unchanged.
    table.BindNumbered(CommandId::ToolsExecute1, MaxTools, std::bind_front(ToolsExecute, std::ref(tools)));
    table.Bind(CommandId::OptionsTools, std::bind_front(OptionsTools, std::ref(tools)));
    table.Bind(CommandId::StandardOutputView, std::bind_front(StandardOutputView, std::ref(tools)));
    table.Bind(CommandId::StandardOutputCopy, std::bind_front(StandardOutputCopy, std::ref(windows)));
}

} // namespace jarv
