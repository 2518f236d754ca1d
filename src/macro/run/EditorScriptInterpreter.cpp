/*
 * Connects the script interpreter to the editor: output lines go to a window, and function calls
 * go to built-ins or editor commands. CallFunction wraps every such call and ends the script when
 * the application is quitting. The window and the pane are looked up anew each time they are
 * needed.
 */
#include "macro/run/EditorScriptInterpreter.h"

#include "editor/CommandContext.h"
#include "editor/EditorFrame.h"
#include "editor/view/EditorPane.h"
#include "kit/ui/KitApplication.h"
#include "macro/run/EditorBuiltIns.h"
#include "resources/StringTable.h"
#include "tools/ToolManager.h"
#include "tools/ToolVariables.h"
#include "tools/output/OutputWindow.h"
#include "tools/output/OutputWindows.h"

#include <utility>

namespace jarv {

void EditorScriptInterpreter::WriteLine(std::string_view line)
{
    OutputWindow& window = editor_.output.Standard();
    // The first line after a restart clears the window, and the exchange makes later lines add to
    // it.
    if (!std::exchange(outputStarted_, true))
        window.StartAfresh();
    window.AddLine(line);
}

std::string EditorScriptInterpreter::ExpandVariables(const std::string& text)
{
    return editor_.tools.Variables().Expand(text);
}

ScriptInt EditorScriptInterpreter::CallFunction(const ScriptNode& call)
{
    const ScriptInt result = CallCommandOrBuiltIn(call);
    // Checked after the call, since the call itself may have made the application quit.
    if (TheApplication->IsQuitting())
        Terminate();
    return result;
}

ScriptInt EditorScriptInterpreter::CallCommandOrBuiltIn(const ScriptNode& call)
{
    constexpr ScriptInt NoValue = -1;

    CommandContext& context = editor_.frame.Context();
    const ScriptNode& name = *call.left;
    // Built-ins are tried first, so one hides an editor command of the same name. Arguments are
    // evaluated only for a built-in; a command is run by its name alone.
    if (const EditorBuiltIn builtIn = FindEditorBuiltIn(*name.text)) {
        const ScriptInt result = builtIn({editor_, *this, call, EvalArguments(call)});
        // Not at the end of the run: by then another window may be the active one.
        if (EditorPane* pane = context.ActivePane())
            pane->InvalidateChangedLines();
        return result;
    }
    if (!context.ExecuteCommandByName(*name.text))
        Warning(name, LoadMessage(Text::UnknownFunction));
    // Reached for a command that ran as well as for an unknown name, so -1 does not tell them
    // apart; only the warning does.
    return NoValue;
}

void EditorScriptInterpreter::OnLoopPass()
{
    if (!IsKeyDown(Key::Escape))
        return;
    // Added directly and not through WriteLine, so it never clears the window.
    editor_.output.Standard().AddLine("Macro terminated by user!");
    Terminate();
}

} // namespace jarv
