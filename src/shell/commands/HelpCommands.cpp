/*
 * Binds the Help menu to the manual, the quick help and the About box. The quick help commands
 * share the state of one QuickHelp object: a search leaves its matches there, and a match is then
 * named by its index. That index comes from the dialog or, for a single match, is 0.
 */
#include "editor/CommandContext.h"
#include "language/dialogs/QuickConfigDialog.h"
#include "language/dialogs/QuickSearchDialog.h"
#include "resources/MenuHelp.h"
#include "shell/commands/Commands.h"
#include "shell/dialogs/AboutDialog.h"
#include "shell/frame/MainFrame.h"
#include "shell/frame/Managers.h"

namespace jarv {
namespace {

constexpr std::size_t LongestWord = 100;

// Without a context the manual is asked for as a whole, as the index command does. A failed load
// is reported, but the command still returns true.
bool ShowManual(MainFrame& frame, std::optional<int> helpContext)
{
    if (!frame.ShowHelp(helpContext))
        Report(Text::HelpLoadFailed, ReportKind::HeldError, frame.HelpPath());
    frame.Context().SuppressRefresh();
    return true;
}

bool ShowMatch(MainFrame& frame, std::optional<int> match)
{
    // Nothing is shown when no match was chosen or when the topic yields no page; neither case
    // makes the command fail.
    if (auto page = match ? frame.GetManagers().quickHelp.Topic(*match) : std::nullopt)
        frame.ShowHelpPage(std::move(*page));
    return true;
}

bool HelpQuickSearch(MainFrame& frame)
{
    const std::optional<int> match = QuickSearchDialog(frame, frame.GetManagers().quickHelp).Run();
    return ShowMatch(frame, match);
}

bool HelpQuickHelp(MainFrame& frame)
{
    // Marked text can be of any length, so only its first 100 bytes are searched for.
    const std::string word = frame.Context().CopyMarkedText().substr(0, LongestWord);
    if (word.empty())
        return Refuse(Text::NoWordHighlighted);
    QuickHelp& quickHelp = frame.GetManagers().quickHelp;
    if (!quickHelp.Search(word))
        return false;
    // The 0 is the index of the only match, not an absent value. Any other number of matches
    // leaves the choice to the dialog.
    return quickHelp.Matches().size() == 1 ? ShowMatch(frame, 0) : HelpQuickSearch(frame);
}

bool HelpQuickSetup(CommandContext& context)
{
    QuickConfigDialog(context.Frame().Window()).RunModal();
    return true;
}

bool HelpAbout(CommandContext& context)
{
    ShowAboutBox(context.Frame().Window());
    context.SuppressRefresh();
    return true;
}

} // namespace

void BindHelpCommands(CommandTable& table, MainFrame& frame)
{
    table.Bind(CommandId::HelpUsing, [&](CommandContext&) { return ShowManual(frame, UsingHelpContext); });
    table.Bind(CommandId::HelpKeys, [&](CommandContext&) { return ShowManual(frame, KeyboardHelpContext); });
    table.Bind(CommandId::HelpIndex, [&](CommandContext&) { return ShowManual(frame, std::nullopt); });
    table.Bind(CommandId::HelpQuickHelp, [&](CommandContext&) { return HelpQuickHelp(frame); });
    table.Bind(CommandId::HelpQuickSearch, [&](CommandContext&) { return HelpQuickSearch(frame); });
    table.Bind(CommandId::HelpQuickSetup, HelpQuickSetup);
    table.Bind(CommandId::HelpAbout, HelpAbout);
}

} // namespace jarv
