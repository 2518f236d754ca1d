#include "editor/CommandContext.h"
#include "shell/commands/Commands.h"
#include "shell/dialogs/AboutDialog.h"
#include "shell/frame/MainFrame.h"

namespace jarv {
namespace {

bool HelpAbout(CommandContext& context)
{
    ShowAboutBox(context.Frame().Window());
    context.SuppressRefresh();
    return true;
}

} // namespace

void BindHelpCommands(CommandTable& table, MainFrame&)
{
    table.Bind(CommandId::HelpAbout, HelpAbout);
}

} // namespace jarv
