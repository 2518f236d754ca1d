/*
 * Fills the controls from an ExtensionSettings, lets the user change them, and writes them back in
 * OnOk once two checks have passed. Until then the controls hold the only copy of the changes, and
 * the keyword list box is itself the working list. That list is kept sorted without regard to
 * case: ShowKeywords sorts it and AddKeyword inserts at the right place. Changes enable OK, which
 * starts disabled when an existing profile is edited.
 */
#include "language/dialogs/ExtensionDialog.h"

#include "controls/FileDialog.h"
#include "language/syntax/ExtensionSettings.h"
#include "resources/dialogs/LanguageDialogs.h"
#include "text/files/LineReader.h"
#include "text/files/Paths.h"
#include "text/services/Ascii.h"
#include "text/services/Options.h"
#include "text/services/StatusReporter.h"

#include <algorithm>

namespace jarv {
namespace {

namespace id = ExtensionControl;

// CharacterOf counts bytes, so the encoding of a field matters: a character of two bytes, such as
// é in UTF-8, would read as none.
constexpr TextEncoding Bytes = TextEncoding::Document;

/// NUL unless the field holds exactly one character.
char CharacterOf(const KitEdit& field)
{
    const std::string text = field.GetText();
    return text.size() == 1 ? text.front() : '\0';
}

// Gives the false that the checks return, after marking the clashing character. `character` is its
// position in the field.
bool Reject(Text message, std::string_view role, KitEdit& field, int character)
{
    Report(message, ReportKind::Error, role);
    field.SetFocus();
    field.Select(character, 1);
    return false;
}

std::optional<std::vector<std::string>> ReadKeywordFile(const std::string& path)
{
    LineReader reader(path);
    std::vector<std::string> keywords;
    while (const std::optional<std::string_view> line = reader.ReadLine()) {
        // Empty lines are skipped and long ones cut, but repeated words are kept. The caller
        // checks the number of words.
        if (!line->empty())
            keywords.emplace_back(line->substr(0, ExtensionSettings::MaxKeywordLength));
    }
    // A file that fails halfway gives nothing, rather than the part of its words read so far.
    return reader.IsOpen() && !reader.Failed() ? std::optional(keywords) : std::nullopt;
}

} // namespace

ExtensionDialog::ExtensionDialog(KitWindow& parent, ExtensionSettings& settings, Purpose purpose)
    : DialogBase(parent, ExtensionLayout(purpose == Purpose::New ? "New Extension" : "Edit Extension"),
                 purpose == Purpose::New ? HelpNumber::NewExtension : HelpNumber::EditExtension),
      settings_(settings),
      extension_(*this, id::Extension),
      description_(*this, id::Description, Bytes),
      preprocessor_(*this, id::Preprocessor, Bytes),
      quote_(*this, id::Quote, Bytes),
      literal_(*this, id::Literal, Bytes),
      keywordPrefix_(*this, id::KeywordPrefix, Bytes),
      keywordPostfix_(*this, id::KeywordPostfix, Bytes),
      lineComment_(*this, id::LineComment, Bytes),
      commentStart_(*this, id::CommentStart, Bytes),
      commentEnd_(*this, id::CommentEnd, Bytes),
      delimiters_(*this, id::Delimiters, Bytes),
      keyword_(*this, id::Keyword, Bytes),
      keywords_(*this, id::Keywords, Bytes),
      ignoreCase_(*this, id::IgnoreCase),
      add_(*this, id::Add),
      delete_(*this, id::Delete),
      update_(*this, id::Update),
      import_(*this, id::Import),
      ok_(*this, DialogButton::Ok)
{
    extension_.SetText(settings.extension);
    SetUpField(description_, settings.description, ExtensionSettings::MaxDescription);
    SetUpField(preprocessor_, settings.preprocessor);
    SetUpField(quote_, settings.quote);
    SetUpField(literal_, settings.literal);
    SetUpField(keywordPrefix_, settings.keywordPrefix);
    SetUpField(keywordPostfix_, settings.keywordPostfix);
    SetUpField(lineComment_, settings.lineComment, ExtensionSettings::MaxCommentMark);
    SetUpField(commentStart_, settings.commentStart, ExtensionSettings::MaxCommentMark);
    SetUpField(commentEnd_, settings.commentEnd, ExtensionSettings::MaxCommentMark);
    SetUpField(delimiters_, settings.delimiters, ExtensionSettings::MaxDelimiters);
    SetUpKeywords();

    const bool isNew = purpose == Purpose::New;
    // This comes after the controls are filled, so it decides how OK starts. A new profile can be
    // accepted as it stands.
    ok_.SetEnabled(isNew);
    import_.SetVisible(isNew);
    (isNew ? description_ : keyword_).SetFocus();
}

void ExtensionDialog::SetUpField(KitEdit& field, std::string_view text, int limit)
{
    field.LimitText(limit);
    field.SetText(text);
    // Connected after the text is set, so that filling the field does not count as a change.
    field.OnChange([this] { ok_.SetEnabled(true); });
}

void ExtensionDialog::SetUpField(KitEdit& field, char character)
{
    // NUL stands for no character and gives an empty field, '#' gives "#". CharacterOf turns both
    // back in OnOk.
    SetUpField(field, std::string(character == '\0' ? 0 : 1, character), 1);
}

void ExtensionDialog::SetUpKeywords()
{
    ignoreCase_.SetChecked(settings_.ignoreCase);
    ignoreCase_.OnClick([this] { ok_.SetEnabled(true); });

    keyword_.LimitText(ExtensionSettings::MaxKeywordLength);
    keyword_.OnChange([this] { UpdateButtons(); });
    keywords_.OnSelect([this] {
        const std::optional<int> selection = keywords_.Selection();
        SetKeywordField(selection ? keywords_.ItemText(*selection) : std::string());
    });
    keywords_.OnDeleteItem([this](int) { DeleteKeyword(); });
    add_.OnClick([this] { AddKeyword(); });
    delete_.OnClick([this] { DeleteKeyword(); });
    update_.OnClick([this] { UpdateKeyword(); });
    import_.OnClick([this] { ImportKeywords(); });
    ShowKeywords(settings_.keywords);
}

bool ExtensionDialog::OnOk()
{
    // Both checks run before the first assignment, so a rejected dialog leaves the settings as
    // they were. The extension is not written back, since its control only shows it.
    if (!CharactersDiffer() || !DelimitersAreFree())
        return false;
    settings_.description = description_.GetText();
    settings_.preprocessor = CharacterOf(preprocessor_);
    settings_.quote = CharacterOf(quote_);
    settings_.literal = CharacterOf(literal_);
    settings_.keywordPrefix = CharacterOf(keywordPrefix_);
    settings_.keywordPostfix = CharacterOf(keywordPostfix_);
    settings_.lineComment = lineComment_.GetText();
    settings_.commentStart = commentStart_.GetText();
    settings_.commentEnd = commentEnd_.GetText();
    settings_.delimiters = delimiters_.GetText();
    settings_.ignoreCase = ignoreCase_.IsChecked();
    settings_.keywords = keywords_.Items();
    return true;
}

// No two of these four may share a character, though several may be empty. If literal and prefix
// are both '%', the literal field is marked, as it comes first in the list.
bool ExtensionDialog::CharactersDiffer()
{
    const std::pair<KitEdit&, std::string_view> roles[] = {{literal_, "literal"},
                                                           {preprocessor_, "pre-process"},
                                                           {keywordPostfix_, "postfix"},
                                                           {keywordPrefix_, "prefix"}};
    for (const auto& [field, role] : roles) {
        const char c = CharacterOf(field);
        const auto holdsIt = [c](const auto& other) { return CharacterOf(other.first) == c; };
        // Each field also counts itself, hence more than 1.
        if (c != '\0' && std::ranges::count_if(roles, holdsIt) > 1)
            return Reject(Text::CharacterInUse, role, field, 0);
    }
    return true;
}

bool ExtensionDialog::DelimitersAreFree()
{
    const std::pair<KitEdit&, std::string_view> roles[] = {{literal_, "literal"},
                                                           {preprocessor_, "pre-process"},
                                                           {keywordPrefix_, "prefix"},
                                                           {keywordPostfix_, "postfix"},
                                                           {quote_, "string"},
                                                           {commentEnd_, "comment end"},
                                                           {lineComment_, "comment line"},
                                                           {commentStart_, "comment start"}};
    const std::string delimiters = delimiters_.GetText();
    for (const auto& [field, role] : roles) {
        // A field that does not hold exactly one character gives NUL, which is not expected among
        // the delimiters. So '/' may be a delimiter beside the comment mark "//", but '#' may not
        // beside the mark "#".
        if (const std::size_t at = delimiters.find(CharacterOf(field)); at != std::string::npos)
            return Reject(Text::DelimiterInUse, role, delimiters_, static_cast<int>(at));
    }
    return true;
}

void ExtensionDialog::ShowKeywords(std::vector<std::string> keywords)
{
    // AddKeyword's binary search needs this same order. Words that differ only in case stay in the
    // order they came in.
    std::ranges::stable_sort(keywords, LessNoCase);
    keywords_.SetItems(keywords);
    SetKeywordField({});
}

void ExtensionDialog::SetKeywordField(std::string_view text)
{
    keyword_.SetText(text);
    UpdateButtons();
}

void ExtensionDialog::UpdateButtons()
{
    // While there is text in the keyword field, Add is the default button, so Enter adds the word
    // instead of closing the dialog.
    const bool typed = !keyword_.GetText().empty();
    add_.SetEnabled(typed);
    update_.SetEnabled(typed);
    delete_.SetEnabled(keywords_.Selection().has_value());
    if (typed)
        ok_.SetEnabled(true);
    (typed ? add_ : ok_).MakeDefault();
}

void ExtensionDialog::AddKeyword()
{
    const std::string keyword = keyword_.GetText();
    const std::vector<std::string> listed = keywords_.Items();
    // This search heeds case although the sorting does not: with "and" and "If" listed, "if" is
    // new and goes in at 2, after "If". A word already listed is only selected.
    auto place = std::ranges::find(listed, keyword);
    if (place == listed.end()) {
        if (std::ssize(listed) >= ExtensionSettings::MaxKeywords) {
            Report(Text::ListBoxFull, ReportKind::Error);
            return;
        }
        place = std::ranges::upper_bound(listed, keyword, LessNoCase);
        keywords_.Insert(static_cast<int>(place - listed.begin()), keyword);
    }
    // `listed` is a copy that Insert does not touch, so `place` is still valid and gives the row
    // of the word.
    keywords_.Select(static_cast<int>(place - listed.begin()));
    keyword_.SetFocus();
    SetKeywordField({});
}

void ExtensionDialog::DeleteKeyword()
{
    if (const std::optional<int> selection = keywords_.Selection())
        keywords_.RemoveAndSelectNeighbour(*selection);
    SetKeywordField({});
    // UpdateButtons enables OK only for typed text, and the field has just been emptied.
    ok_.SetEnabled(true);
}

void ExtensionDialog::UpdateKeyword()
{
    // Removing the old word first makes room in a full list and lets the new one take its sorted
    // place. With nothing selected this is a plain Add.
    if (const std::optional<int> selection = keywords_.Selection())
        keywords_.Remove(*selection);
    AddKeyword();
}

void ExtensionDialog::ImportKeywords()
{
    const DirectoryGuard examples(TheOptions->Directory(ProgramDirectory::Examples));
    const std::optional<std::string> path =
        OpenFileDialog(*this, "Keyword Definition File", "Text Files (*.txt)|*.txt|All Files (*.*)|*.*|")
            .Run();
    if (!path)
        return;
    // Too long a list is refused whole; an accepted one replaces the words shown. OK needs no
    // enabling, as Import is visible only for a new profile, where OK starts enabled.
    const std::optional<std::vector<std::string>> keywords = ReadKeywordFile(*path);
    if (!keywords)
        ShowMessageBoxOwned(*this, LoadFormattedMessage(Text::OpenFailedNewFile, *path), ErrorCaption,
                            MessageStyle::YesNo);
    else if (std::ssize(*keywords) > ExtensionSettings::MaxKeywords)
        Report(Text::ListBoxFull, ReportKind::Error);
    else
        ShowKeywords(*keywords);
}

} // namespace jarv
