#include "language/dialogs/SpellDialog.h"

#include "language/dialogs/SpellOptionsDialog.h"
#include "language/spelling/SpellCheck.h"
#include "language/spelling/SpellChecker.h"
#include "resources/dialogs/SpellingDialogs.h"
#include "text/services/StatusReporter.h"

namespace jarv {

SpellDialog::SpellDialog(KitWindow& parent, SpellCheck& check, Mode mode)
    : DialogBase(parent, SpellLayout(), HelpNumber::Spelling, Placement::Aside),
      check_(check),
      mode_(mode),
      word_(*this, SpellControl::Word, TextEncoding::Document),
      suggestions_(*this, SpellControl::Suggestions, TextEncoding::Document),
      change_(*this, SpellControl::Change),
      ignore_(*this, SpellControl::Ignore),
      add_(*this, SpellControl::Add),
      cancel_(*this, DialogButton::Cancel)
{
    word_.OnChange([this] { OnWordChanged(); });
    suggestions_.OnSelect([this] { OnSuggestionSelected(); });
    suggestions_.OnDoubleClick([this] { OnChange(); });
    change_.OnClick([this] { OnChange(); });
    ignore_.OnClick([this] {
        check_.IgnoreText(check_.MisspeltText());
        Proceed();
    });
    add_.OnClick([this] {
        check_.AddWordToCustom();
        Proceed();
    });
    OnClick(SpellControl::Options, [this] { OnOptions(); });

    ShowTitle();
    ShowWord();
}

void SpellDialog::OnEnd()
{
    check_.Finish();
    DialogBase::OnEnd();
}

void SpellDialog::ShowTitle()
{
    SetTitle("Spelling: " + check_.Checker().DictionaryTitle());
}

void SpellDialog::ShowWord()
{
    const std::string& word = check_.MisspeltText();
    word_.SetText(word);
    wordEdited_ = false;
    suggestions_.SetItems(check_.Checker().Suggest(word));
    if (suggestions_.Count() == 1)
        suggestions_.Select(0);
    EnableWordControls(true);
    word_.SetFocus();
    word_.SelectAll();
    Report(Text::SpellingUnknown, ReportKind::Information, word);
}

void SpellDialog::ClearWord()
{
    cancel_.SetFocus();
    word_.SetText({});
    suggestions_.Clear();
    EnableWordControls(false);
}

void SpellDialog::EnableWordControls(bool enabled)
{
    for (KitWindow* control : std::initializer_list<KitWindow*>{&word_, &suggestions_, &ignore_, &add_})
        control->SetEnabled(enabled);
    change_.SetEnabled(suggestions_.Selection().has_value());
}

void SpellDialog::Proceed()
{
    if (mode_ == Mode::Word)
        EndDialog(true);
    else if (check_.FindNext())
        ShowWord();
    else
        ClearWord();
}

void SpellDialog::OnWordChanged()
{
    if (word_.GetText() != check_.MisspeltText()) {
        wordEdited_ = true;
        change_.SetEnabled(true);
    }
}

void SpellDialog::OnSuggestionSelected()
{
    const bool selected = suggestions_.Selection().has_value();
    change_.SetEnabled(selected);
    if (selected && wordEdited_) {
        word_.SetText(check_.MisspeltText());
        wordEdited_ = false;
    }
}

void SpellDialog::OnChange()
{
    if (!check_.MayReplace())
        return;
    if (const auto replacement = wordEdited_ ? TypedReplacement() : SelectedReplacement()) {
        check_.ReplaceWord(*replacement);
        Proceed();
    }
}

/// The first word typed, with the blank after it if there is one.
std::optional<std::string> SpellDialog::TypedReplacement()
{
    const std::string typed = word_.GetText();
    const std::string word = typed.substr(0, typed.find(' '));
    if (word.empty()) {
        Refuse(Text::NoWordSelected);
        return std::nullopt;
    }
    if (!check_.Accepts(word)) {
        const std::string question = LoadFormattedMessage(Text::AskUseUnknownWord, word);
        if (ShowMessageBoxOwned(*this, question, ApplicationTitle, MessageStyle::YesNo) != Answer::Yes)
            return std::nullopt;
        check_.IgnoreText(word);
    }
    return typed.substr(0, word.size() + 1);
}

std::optional<std::string> SpellDialog::SelectedReplacement() const
{
    if (const std::optional<int> selection = suggestions_.Selection())
        return suggestions_.ItemText(*selection);
    Refuse(Text::NoWordSelected);
    return std::nullopt;
}

void SpellDialog::OnOptions()
{
    if (!SpellOptionsDialog(*this, check_.Checker()).RunModal())
        return;
    // The check is under way, so it needs the new dictionary even if the old one never loaded.
    check_.Checker().LoadDictionaries();
    ShowTitle();
}

} // namespace jarv
