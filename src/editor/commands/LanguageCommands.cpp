/*
 * Runs the spelling commands and the option dialogs for colours, extension profiles, templates and
 * spelling. A spelling command wraps the active pane in a target, lets a check search through it,
 * and opens the dialog only when the check has found something. After the colour and extension
 * dialogs the change is carried to the panes of all document windows, since their settings are
 * shared. The spell checker comes from the caller and is passed on to each spelling handler.
 */
#include "editor/commands/LanguageCommands.h"

#include "editor/CommandContext.h"
#include "editor/CommandTable.h"
#include "editor/EditorFrame.h"
#include "editor/commands/ScrollCommands.h"
#include "editor/view/DocumentWindow.h"
#include "language/dialogs/ColourOptionsDialog.h"
#include "language/dialogs/ExtensionOptionsDialog.h"
#include "language/dialogs/SpellDialog.h"
#include "language/dialogs/SpellOptionsDialog.h"
#include "language/dialogs/TemplateOptionsDialog.h"
#include "language/spelling/SpellCheck.h"
#include "language/spelling/SpellDictionary.h"
#include "language/spelling/SpellTarget.h"
#include "language/syntax/ExtensionProfile.h"
#include "text/services/StatusReporter.h"
#include "text/store/Document.h"

namespace jarv {
namespace {

constexpr std::size_t MaxWordLength = 80;

/// A log-out closes the window even under the Spelling dialog. The check then finds an empty document.
class PaneSpellTarget final : public SpellTarget {
public:
    explicit PaneSpellTarget(EditorPane& pane) : pane_(&pane) {}

    Document& GetDocument() override { return pane_ ? pane_->GetDocument() : noDocument_; }
    const ExtensionProfile& Profile() override { return pane_ ? pane_->Profile() : noProfile_; }
    SpellDictionary& WordList() override { return pane_ ? pane_->WordList() : noWords_; }

    void ScrollToSpan(Position start, int columns) override
    {
        if (pane_)
            ScrollCursorIntoView(*pane_, start, columns);
    }

    void Refresh() override
    {
        if (pane_)
            pane_->Refresh();
    }

private:
    WindowPointer<EditorPane> pane_;
    Document noDocument_;
    ExtensionProfile noProfile_;
    SpellDictionary noWords_;
};

bool SpellingDocument(CommandContext& context, SpellChecker& checker)
{
    if (!context.ActivePane())
        return Refuse(Text::NoActiveDocument);
    // The target is declared before the check that uses it, and so is destroyed after it.
    PaneSpellTarget target(*context.ActivePane());
    SpellCheck check(checker, target);
    // The first search runs before any dialog exists. When it finds nothing no dialog opens, yet
    // the command still counts as done.
    if (check.FindNext())
        SpellDialog(context.Frame().Window(), check, SpellDialog::Mode::Document).RunModal();
    return true;
}

bool SpellingWordCurrent(CommandContext& context, SpellChecker& checker)
{
    if (!context.ActivePane())
        return Refuse(Text::NoActiveDocument);
    // A longer mark is cut and not refused: of 100 marked characters the first 80 are checked. An
    // empty result ends the command before a check is made.
    const std::string word = context.CopyMarkedText().substr(0, MaxWordLength);
    if (word.empty())
        return false;
    PaneSpellTarget target(*context.ActivePane());
    SpellCheck check(checker, target);
    if (check.FindAtCursor(word))
        SpellDialog(context.Frame().Window(), check, SpellDialog::Mode::Word).RunModal();
    return true;
}

bool OptionsSpelling(CommandContext& context, SpellChecker& checker)
{
    SpellOptionsDialog(context.Frame().Window(), checker).RunModal();
    return true;
}

void ForEachPane(EditorFrame& frame, const std::function<void(EditorPane&)>& visit)
{
    for (DocumentWindow* window : DocumentWindowsOf(frame))
        visit(window->Pane());
}

bool OptionsColors(CommandContext& context)
{
    EditorFrame& frame = context.Frame();
    // The panes are repainted only when the dialog returns true.
    if (ColourOptionsDialog(frame.Window(), frame.GetColourTable()).RunModal())
        ForEachPane(frame, [](EditorPane& pane) { pane.Invalidate(); });
    return true;
}

bool OptionsExtension(CommandContext& context)
{
    EditorFrame& frame = context.Frame();
    ExtensionOptionsDialog(frame.Window(), frame.GetColourTable()).RunModal();
    // Done whatever way the dialog was closed, as its result is not looked at. The active pane has
    // to come after this loop, or the templates of the pane visited last would stay current.
    ForEachPane(frame, &EditorPane::SelectProfile);
    // Each pane has also made its own templates the current ones.
    if (EditorPane* active = context.ActivePane())
        active->Activate();
    return true;
}

bool OptionsElectric(CommandContext& context)
{
    EditorFrame& frame = context.Frame();
    TemplateOptionsDialog(frame.Window(), frame.GetTemplateManager()).RunModal();
    return true;
}

} // namespace

void BindLanguageCommands(CommandTable& table, SpellChecker& checker)
{
    // Turns a handler with two parameters into one that the table accepts. The checker is held by
    // reference, so it must live as long as the table can run these commands.
    const auto withChecker = [&checker](auto handler) {
        return [&checker, handler](CommandContext& context) { return handler(context, checker); };
    };
    table.Bind(CommandId::SpellingDocument, withChecker(SpellingDocument));
    table.Bind(CommandId::SpellingWordCurrent, withChecker(SpellingWordCurrent));
    table.Bind(CommandId::OptionsSpelling, withChecker(OptionsSpelling));
    table.Bind(CommandId::OptionsColors, OptionsColors);
    table.Bind(CommandId::OptionsExtension, OptionsExtension);
    table.Bind(CommandId::OptionsElectric, OptionsElectric);
}

} // namespace jarv
