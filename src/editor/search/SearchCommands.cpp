/*
 * Binds the search and replace commands to handlers that share one search engine. Some handlers
 * change a setting and open a dialog, which reads the engine as it is built; others search or
 * replace at once in the active pane; the switches set a single option. What a handler sets stays
 * in the engine, so the next dialog or search starts from it. The handlers hold references, so the
 * engine and the dialogs must live as long as the commands can be called.
 */
#include "editor/search/SearchCommands.h"

#include "editor/CommandContext.h"
#include "editor/CommandTable.h"
#include "editor/commands/SignalCommands.h"
#include "editor/search/FindDialog.h"
#include "editor/view/EditorPane.h"
#include "text/services/StatusReporter.h"

namespace jarv {
namespace {

/// Gives the document that a command may work on, if there is one.
using Guard = Document* (CommandContext::*)() const;

/// The commands that open one of the two dialogs: as it is, set to a direction, or filled with a word.
struct Openers {
    CommandId plain;
    CommandId forward;
    CommandId reverse;
    CommandId wordCurrent;
};

template <typename Dialog>
void BindOpeners(CommandTable& table, SearchEngine& engine, std::unique_ptr<DialogBase>& dialog, Guard guard,
                 const Openers& ids)
{
    const auto bind = [&](CommandId id, auto prepare) {
        // Guard and prepare are copied, since BindOpeners has returned by the time the command
        // runs.
        table.Bind(id, [&engine, &dialog, guard, prepare](CommandContext& context) {
            // Comes before prepare, so that a command without a suitable document changes no
            // settings and leaves an open dialog alone.
            if (!(context.*guard)())
                return false;
            // Has to come before the dialog is built, as its constructor takes the direction and
            // the text from the engine. It also saves them as the settings to restore, so a cancel
            // does not undo what prepare has set.
            prepare(context);
            // The old one first saves the position and the history that the new one reads.
            dialog.reset();
            dialog = std::make_unique<Dialog>(context.Frame(), engine);
            dialog->ShowModeless();
            context.SuppressRefresh();
            return true;
        });
    };
    bind(ids.plain, [](CommandContext&) {});
    bind(ids.forward, [&engine](CommandContext&) { engine.options.forward = true; });
    bind(ids.reverse, [&engine](CommandContext&) { engine.options.forward = false; });
    bind(ids.wordCurrent, [&engine](CommandContext& context) {
        // When nothing is copied, the previous find text stays in place.
        if (const std::string word = context.CopyMarkedText(); !word.empty())
            engine.SetFindText(word);
    });
}

/// Going up, success is not remarked on.
void ReportOutcome(const SearchEngine& engine, bool found)
{
    if (!found)
        ReportNotFound(engine);
    else if (engine.options.forward)
        Report(Text::SearchCompleted);
}

bool SearchAgain(CommandContext& context, SearchEngine& engine, bool forward)
{
    if (EditorPane* pane = context.ActivePane()) {
        engine.options.forward = forward;
        ReportOutcome(engine, engine.FindMatch(*pane));
    }
    return true;
}

bool ReplaceAgain(CommandContext& context, SearchEngine& engine, bool forward)
{
    if (!context.ActivePane())
        return true;
    // Asked before the options change, so a document that may not be edited leaves them as they
    // were.
    if (!context.DocumentForEdit())
        return false;
    engine.options.forward = forward;
    // ReplaceMatch reads this option itself, so a value left by the dialog would replace all
    // matches here. It stays off, and the next Replace dialog opens with its box unticked.
    engine.options.replaceAll = false;
    ReportOutcome(engine, engine.ReplaceMatch(*context.ActivePane()) > 0);
    return true;
}

void BindSetting(CommandTable& table, CommandId set, bool& setting, std::string onReport,
                 std::string offReport)
{
    table.BindSwitch(
        set, [&setting](CommandContext&) { return setting; },
        [&setting, onReport, offReport](CommandContext& context, bool on) {
            // Without an active document the setting keeps its value and nothing is reported.
            if (!context.ActiveDocument())
                return false;
            setting = on;
            Report(on ? onReport : offReport);
            return true;
        });
}

} // namespace

// Defined here, where DialogBase is a complete type, which unique_ptr needs to delete it; the
// header only declares it.
SearchDialogs::SearchDialogs() = default;
SearchDialogs::~SearchDialogs() = default;

void BindSearchCommands(CommandTable& table, SearchEngine& engine, SearchDialogs& dialogs)
{
    using enum CommandId;
    BindOpeners<FindDialog>(table, engine, dialogs.find, &CommandContext::ActiveDocument,
                            {SearchDialog, SearchForward, SearchReverse, SearchWordCurrent});
    BindOpeners<FindReplaceDialog>(table, engine, dialogs.replace, &CommandContext::DocumentForEdit,
                                   {ReplaceDialog, ReplaceForward, ReplaceReverse, ReplaceWordCurrent});

    table.Bind(SearchNext, [&](CommandContext& context) { return SearchAgain(context, engine, true); });
    table.Bind(SearchPrevious, [&](CommandContext& context) { return SearchAgain(context, engine, false); });
    table.Bind(ReplaceNext, [&](CommandContext& context) { return ReplaceAgain(context, engine, true); });
    table.Bind(ReplacePrevious,
               [&](CommandContext& context) { return ReplaceAgain(context, engine, false); });
    table.Bind(SearchForwardCount, NotYetImplemented);
    table.Bind(SearchReverseCount, NotYetImplemented);

    SearchOptions& options = engine.options;
    BindSetting(table, SearchCaseSet, options.caseCheck, LoadFormattedMessage(Text::SearchCaseState, "On"),
                LoadFormattedMessage(Text::SearchCaseState, "Off"));
    BindSetting(table, SearchWordSet, options.wholeWord, LoadFormattedMessage(Text::WholeWordSearch),
                LoadFormattedMessage(Text::PartialWordSearch));
    BindSetting(table, SearchDirectionSet, options.forward,
                LoadFormattedMessage(Text::SearchDirectionState, "Down"),
                LoadFormattedMessage(Text::SearchDirectionState, "Up"));
    BindSetting(table, SearchRegexpSet, options.regExpress,
                LoadFormattedMessage(Text::SearchRegexState, "On"),
                LoadFormattedMessage(Text::SearchRegexState, "Off"));
}

} // namespace jarv
