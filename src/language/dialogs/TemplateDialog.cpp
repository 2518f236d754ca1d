#include "language/dialogs/TemplateDialog.h"

#include "resources/dialogs/LanguageDialogs.h"
#include "text/services/Ascii.h"
#include "text/services/Options.h"
#include "text/services/StatusReporter.h"

#include <algorithm>

namespace jarv {
namespace {

namespace id = TemplateControl;

std::string ListLine(const TemplateEntry& entry)
{
    std::string keyword = entry.keyword;
    keyword.resize(TemplateEntry::MaxKeyword, ' ');
    return keyword + '\t' + entry.expansion;
}

} // namespace

TemplateDialog::TemplateDialog(KitWindow& parent, TemplateSet& set, Purpose purpose)
    : DialogBase(parent, TemplateLayout(purpose == Purpose::New ? "New Template" : "Edit Template"),
                 purpose == Purpose::New ? HelpNumber::NewTemplate : HelpNumber::EditTemplate),
      set_(set),
      description_(*this, id::Description, TextEncoding::Document),
      keyword_(*this, id::Keyword, TextEncoding::Document),
      expansion_(*this, id::Expansion, TextEncoding::Document),
      list_(*this, id::Templates, TextEncoding::Document),
      useDefault_(*this, id::UseDefault),
      ignoreCase_(*this, id::IgnoreCase),
      add_(*this, id::Add),
      delete_(*this, id::Delete),
      update_(*this, id::Update),
      ok_(*this, DialogButton::Ok)
{
    description_.LimitText(TemplateSet::MaxDescription);
    keyword_.LimitText(TemplateEntry::MaxKeyword);
    expansion_.LimitText(TemplateEntry::MaxExpansion);

    list_.SetFont(TheOptions->DisplayFont());

    description_.SetText(set.description);
    useDefault_.SetChecked(set.useDefaultTemplates && !set.isDefault);
    useDefault_.SetEnabled(!set.isDefault);
    ignoreCase_.SetChecked(set.ignoreCase);
    for (const TemplateEntry& entry : set.entries)
        Insert(entry);
    UpdateButtons();

    keyword_.OnChange([this] { UpdateButtons(); });
    expansion_.OnChange([this] { UpdateButtons(); });
    list_.OnSelect([this] { ShowSelection(); });
    list_.OnDeleteItem([this](int) { OnDelete(); });
    add_.OnClick([this] { OnAdd(); });
    delete_.OnClick([this] { OnDelete(); });
    update_.OnClick([this] { OnUpdate(); });
}

bool TemplateDialog::OnOk()
{
    set_.description = description_.GetText();
    set_.useDefaultTemplates = useDefault_.IsChecked();
    set_.ignoreCase = ignoreCase_.IsChecked();
    set_.entries = entries_;
    return true;
}

void TemplateDialog::Insert(const TemplateEntry& entry)
{
    const auto place = std::ranges::upper_bound(entries_, ListLine(entry), LessNoCase, ListLine);
    list_.Insert(static_cast<int>(place - entries_.begin()), ListLine(entry));
    entries_.insert(place, entry);
}

void TemplateDialog::RemoveSelected()
{
    if (const std::optional<int> selection = list_.Selection()) {
        entries_.erase(entries_.begin() + *selection);
        list_.Remove(*selection);
    }
}

std::optional<TemplateEntry> TemplateDialog::TypedEntry()
{
    const std::string keyword{TrimRight(keyword_.GetText())};
    if (!keyword.empty() && std::ranges::none_of(keyword, IsBlank))
        return TemplateEntry{keyword, expansion_.GetText()};

    Report(keyword.empty() ? Text::InvalidKeyword : Text::BlankInKeyword, ReportKind::Error);
    keyword_.SetText(keyword);
    keyword_.SetFocus();
    keyword_.SelectAll();
    UpdateButtons();
    return std::nullopt;
}

void TemplateDialog::Add(const TemplateEntry& entry)
{
    if (const auto same = std::ranges::find(entries_, entry); same != entries_.end()) {
        list_.Select(static_cast<int>(same - entries_.begin()));
        UpdateButtons();
    } else if (std::ssize(entries_) >= TemplateSet::MaxEntries) {
        Report(Text::ListBoxFull, ReportKind::Error);
    } else {
        Insert(entry);
        StartNextEntry();
    }
}

void TemplateDialog::ShowSelection()
{
    const std::optional<int> selection = list_.Selection();
    const TemplateEntry entry = selection ? entries_[*selection] : TemplateEntry{};
    keyword_.SetText(entry.keyword);
    expansion_.SetText(entry.expansion);
    UpdateButtons();
}

void TemplateDialog::StartNextEntry()
{
    keyword_.SetFocus();
    list_.Select(std::nullopt);
    ShowSelection();
}

void TemplateDialog::UpdateButtons()
{
    const bool filled = !keyword_.GetText().empty() && !expansion_.GetText().empty();
    const bool selected = list_.Selection().has_value();
    add_.SetEnabled(filled);
    delete_.SetEnabled(selected);
    update_.SetEnabled(filled && selected);
    // OK would throw away what has just been typed.
    (!filled ? ok_ : selected ? update_ : add_).MakeDefault();
}

void TemplateDialog::OnAdd()
{
    if (const std::optional<TemplateEntry> entry = TypedEntry())
        Add(*entry);
}

void TemplateDialog::OnDelete()
{
    RemoveSelected();
    StartNextEntry();
}

void TemplateDialog::OnUpdate()
{
    if (const std::optional<TemplateEntry> entry = TypedEntry()) {
        RemoveSelected();
        Add(*entry);
    }
}

} // namespace jarv
