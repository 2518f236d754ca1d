/*
 * Fills the command table by calling one binding function for each family of commands. The table
 * is passed to all of them; the families differ in what else they need, from nothing at all to
 * single managers or the whole frame. A new family has to be called from here to have its commands
 * in the table.
 */
#include "shell/commands/Commands.h"

#include "editor/commands/BlockCommands.h"
#include "editor/commands/CharacterCommands.h"
#include "editor/commands/FileCommands.h"
#include "editor/commands/GotoCommands.h"
#include "editor/commands/JumpCommands.h"
#include "editor/commands/LanguageCommands.h"
#include "editor/commands/LineCommands.h"
#include "editor/commands/ListCommands.h"
#include "editor/commands/MarkingCommands.h"
#include "editor/commands/MoveCommands.h"
#include "editor/commands/ScrollCommands.h"
#include "editor/commands/SignalCommands.h"
#include "editor/commands/StampCommands.h"
#include "editor/commands/Typing.h"
#include "editor/commands/UndoCommands.h"
#include "editor/commands/WordCommands.h"
#include "macro/keys/KeyMacroCommands.h"
#include "macro/menu/MacroMenuCommands.h"
#include "macro/run/ScriptCommands.h"
#include "shell/frame/MainFrame.h"
#include "shell/frame/Managers.h"
#include "tools/commands/CompilerCommands.h"
#include "tools/commands/FinderCommands.h"
#include "tools/commands/ProjectCommands.h"
#include "tools/commands/ToolCommands.h"

namespace jarv {

// The frame's managers must already exist, as references to them are handed out here. The frame
// must also outlive the table's handlers, since the window, options and help families capture it
// by reference.
void BindAllCommands(CommandTable& table, MainFrame& frame)
{
    Managers& managers = frame.GetManagers();

    // These families get neither a frame nor a manager; a handler is given its CommandContext when
    // it runs.
    BindFileCommands(table);
    BindListCommands(table);
    BindMoveCommands(table);
    BindGotoCommands(table);
    BindScrollCommands(table);
    BindTypingCommands(table);
    BindCharacterCommands(table);
    BindWordCommands(table);
    BindLineCommands(table);
    BindStampCommands(table);
    BindJumpCommands(table);
    BindUndoCommands(table);
    BindMarkingCommands(table);
    BindBlockCommands(table);
    BindSignalCommands(table);

    BindSearchCommands(table, managers.searchEngine, managers.searchDialogs);
    BindLanguageCommands(table, managers.spellChecker);
    // Scripts need several objects at once, so they are passed together as one braced argument.
    BindScriptCommands(table, {frame, managers.searchEngine, managers.toolManager, managers.outputWindows});
    BindKeyMacroCommands(table, managers.keyMacro);
    BindMacroMenuCommands(table, managers.macroMenu, managers.keyMacro);
    BindFinderCommands(table, managers.outputWindows);
    BindToolCommands(table, managers.toolManager, managers.outputWindows);
    BindCompilerCommands(table, managers.compilerManager, managers.outputWindows);
    BindProjectCommands(table, managers.projectManager, managers.outputWindows);

    // From here on come the families for recent files and printing, and then those that work on
    // the frame itself.
    BindRecentFileCommands(table, managers.recentFiles);
    BindPrintCommands(table, managers.printer);
    BindWindowCommands(table, frame);
    BindOptionsCommands(table, frame);
    BindHelpCommands(table, frame);
}

} // namespace jarv
