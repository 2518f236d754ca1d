#include "shell/commands/Commands.h"

#include "editor/commands/FileCommands.h"
#include "editor/commands/GotoCommands.h"
#include "editor/commands/ListCommands.h"
#include "editor/commands/MoveCommands.h"
#include "editor/commands/ScrollCommands.h"
#include "editor/commands/SignalCommands.h"
#include "editor/commands/Typing.h"
#include "shell/frame/MainFrame.h"
#include "shell/frame/Managers.h"

namespace jarv {

void BindAllCommands(CommandTable& table, MainFrame& frame)
{
    Managers& managers = frame.GetManagers();

    BindFileCommands(table);
    BindListCommands(table);
    BindMoveCommands(table);
    BindGotoCommands(table);
    BindScrollCommands(table);
    BindTypingCommands(table);
    BindSignalCommands(table);

    BindSearchCommands(table, managers.searchEngine, managers.searchDialogs);
    BindRecentFileCommands(table, managers.recentFiles);
    BindWindowCommands(table, frame);
    BindOptionsCommands(table, frame);
    BindHelpCommands(table, frame);
}

} // namespace jarv
