/*
 * Carries settings between the controls of the Find and Replace dialogs and a shared search
 * engine, and starts its searches. The constructors fill the controls from the engine. A button
 * press first looks for an active pane, then writes the controls back through the virtual
 * ApplyOptions, and only then searches, so that the engine works with what is on screen. The first
 * write-back also gives up the saved settings that a cancel would restore.
 */
#include "editor/search/FindDialog.h"

#include "editor/CommandContext.h"
#include "editor/EditorFrame.h"
#include "editor/view/DocumentWindow.h"
#include "kit/ui/KitApplication.h"
#include "resources/dialogs/SearchDialogs.h"
#include "text/services/StatusReporter.h"
#include "text/store/Document.h"

namespace jarv {

namespace id = SearchControl;

FindDialog::FindDialog(EditorFrame& frame, SearchEngine& engine)
    : FindDialog(frame, engine, FindLayout(), HelpNumber::Find)
{
}

FindDialog::FindDialog(EditorFrame& frame, SearchEngine& engine, const DialogLayout& layout,
                       HelpNumber helpNumber)
    : DialogBase(frame.Window(), layout, helpNumber, Placement::Aside),
      frame_(frame),
      engine_(engine),
      openedWith_({engine.FindText(), engine.ReplaceText(), engine.options}),
      findText_(*this, id::FindText, "JarvFnd.his", TextEncoding::Document),
      findNext_(*this, id::FindNext),
      matchCase_(*this, id::MatchCase),
      wholeWord_(*this, id::WholeWord),
      regularExpression_(*this, id::RegularExpression),
      up_(*this, id::Up),
      down_(*this, id::Down)
{
    findText_.LimitText(SearchEngine::LongestText);
    findText_.SetEditText(engine.FindText());
    findText_.SelectAll();
    findText_.SetFocus();
    findText_.OnEditChange([this] { OnFindTextChange(); });
    findText_.OnSelect([this] { OnFindTextChange(); });
    // Names this class's version outright, as replace_ of the derived dialog does not exist yet.
    FindDialog::OnFindTextChange();

    matchCase_.SetChecked(engine.options.caseCheck);
    wholeWord_.SetChecked(engine.options.wholeWord);
    regularExpression_.SetChecked(engine.options.regExpress);
    (engine.options.forward ? down_ : up_).SetChecked(true);
    findNext_.OnClick([this] { FindNext(); });
}

void FindDialog::OnCancel()
{
    // Empty once ApplyOptions has run, so a cancel after a search leaves the engine as that search
    // set it. A press with no active pane does not count, as it returns before ApplyOptions.
    if (openedWith_) {
        engine_.SetFindText(openedWith_->findText);
        engine_.SetReplaceText(openedWith_->replaceText);
        engine_.options = openedWith_->options;
    }
    DialogBase::OnCancel();
}

EditorPane* FindDialog::ActivePane() const
{
    DocumentWindow* window = AsDocumentWindow(frame_.ActiveWindow());
    return window ? &window->Pane() : nullptr;
}

void FindDialog::OnFindTextChange()
{
    findNext_.SetEnabled(HasFindText());
}

void FindDialog::ApplyOptions(SearchEngine::Continuing continuing)
{
    openedWith_.reset();
    engine_.options.caseCheck = matchCase_.IsChecked();
    engine_.options.wholeWord = wholeWord_.IsChecked();
    engine_.options.regExpress = regularExpression_.IsChecked();
    engine_.options.forward = down_.IsChecked();
    engine_.SetFindText(findText_.GetEditText(), continuing);
}

void FindDialog::FindNext()
{
    EditorPane* pane = ActivePane();
    if (!pane)
        return;

    const WaitCursor wait;
    // With Yes, a text typed since the last match is looked for beyond that match, just as the old
    // text would be.
    ApplyOptions(SearchEngine::Continuing::Yes);
    ReportProgress(LoadFormattedMessage(Text::Searching, engine_.FindText()));
    if (engine_.FindMatch(*pane)) {
        Report(Text::SearchCompleted);
    } else {
        findText_.SetFocus();
        ReportNotFound(engine_);
    }
}

FindReplaceDialog::FindReplaceDialog(EditorFrame& frame, SearchEngine& engine)
    : FindDialog(frame, engine, ReplaceLayout(), HelpNumber::Replace),
      replaceText_(*this, id::ReplaceText, "JarvRep.his", TextEncoding::Document),
      replaceAll_(*this, id::ReplaceAll),
      replace_(*this, id::Replace)
{
    replaceText_.LimitText(SearchEngine::LongestText);
    replaceText_.SetEditText(engine.ReplaceText());
    replaceAll_.SetChecked(engine.options.replaceAll);
    replace_.OnClick([this] { Replace(); });
    // Runs the override now that replace_ exists; the base constructor could set only findNext_.
    OnFindTextChange();
}

void FindReplaceDialog::OnFindTextChange()
{
    FindDialog::OnFindTextChange();
    replace_.SetEnabled(HasFindText());
}

void FindReplaceDialog::ApplyOptions(SearchEngine::Continuing continuing)
{
    FindDialog::ApplyOptions(continuing);
    Engine().options.replaceAll = replaceAll_.IsChecked();
    Engine().SetReplaceText(replaceText_.GetEditText());
}

void FindReplaceDialog::Replace()
{
    EditorPane* pane = ActivePane();
    if (!pane)
        return;
    // Checked before ApplyOptions, so that a refusal leaves the engine's settings alone.
    if (pane->GetDocument().IsReadOnly()) {
        Refuse(Text::ReadOnlyDocument);
        return;
    }

    const WaitCursor wait;
    // With No, a changed text drops the trail of the last match, so a search going down begins at
    // the cursor itself. If "foo" was found and the text is then extended to "foobar", a match on
    // that same spot is replaced, not passed by.
    ApplyOptions(SearchEngine::Continuing::No);
    pane->Context().RunWork([&] {
        if (const int count = Engine().ReplaceMatch(*pane))
            Report("Replacement completed with " + std::to_string(count) + " occurrences changed.");
        else
            ReportNotFound(Engine());
        return true;
    });
}

} // namespace jarv
