/*
 * Loads the manual afresh for each request, picks the page for a context and shows it in a help
 * window that is made on first use and then reused. Help from menus and from dialogs both end up
 * in ShowHelp.
 */
#include "shell/frame/HelpFrame.h"

#include "language/help/Manual.h"
#include "resources/HelpNumber.h"
#include "resources/MenuHelp.h"
#include "text/services/Options.h"

namespace jarv {

bool HelpFrame::ShowHelp(std::optional<int> context)
{
    const auto manual = Manual::Load(HelpPath());
    if (manual)
        ShowHelpPage(manual->Page(context));
    return manual != nullptr;
}

void HelpFrame::ShowHelpPage(HelpPage page)
{
    if (!helpWindow_)
        helpWindow_.emplace();
    helpWindow_->ShowPage(std::move(page));
}

std::string HelpFrame::HelpPath() const
{
    return TheOptions->OwnFile(ProgramDirectory::Program, ManualFileName);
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
