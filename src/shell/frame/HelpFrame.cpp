#include "shell/frame/HelpFrame.h"

#include "resources/HelpNumber.h"
#include "resources/MenuHelp.h"

namespace jarv {

bool HelpFrame::ShowHelp(std::optional<int>)
{
    return false;
}

void HelpFrame::OnMenuHelp(int id)
{
    ShowHelp(MenuHelpContext(id));
}

void HelpFrame::OnDialogHelp(int helpNumber)
{
    ShowHelp(DialogHelpContext(static_cast<HelpNumber>(helpNumber)));
}

} // namespace jarv
