/*
 * Runs the name field, the list and the buttons of a catalogue, and leaves the work on the files
 * to the virtual methods of the derived dialog. A row number is also an index into Names(), so the
 * list and the names must change together. The constructor only connects the controls; the derived
 * one has to call FillList once its names are ready. After a change, ShowSelection brings the
 * description and the buttons in line with the selected row.
 */
#include "language/dialogs/CatalogueDialog.h"

#include "language/LanguageFiles.h"
#include "resources/dialogs/LanguageDialogs.h"
#include "text/services/Ascii.h"
#include "text/services/Messages.h"

#include <algorithm>

namespace jarv {

CatalogueDialog::CatalogueDialog(KitWindow& parent, const DialogLayout& layout, HelpNumber helpNumber,
                                 int nameId, int listId)
    : DialogBase(parent, layout, helpNumber),
      name_(*this, nameId),
      list_(*this, listId),
      description_(*this, CatalogueControl::Description),
      new_(*this, CatalogueControl::New),
      edit_(*this, CatalogueControl::Edit),
      delete_(*this, CatalogueControl::Delete)
{
    name_.LimitText(MaxExtensionKey);
    name_.OnChange([this] { OnNameChanged(); });
    list_.OnSelect([this] { ShowSelection(); });
    list_.OnDoubleClick([this] { OnEdit(); });
    list_.OnDeleteItem([this](int) { OnDelete(); });
    new_.OnClick([this] { ShowOutcome(Create(TypedName())); });
    edit_.OnClick([this] { OnEdit(); });
    delete_.OnClick([this] { OnDelete(); });
    name_.SetFocus();
}

void CatalogueDialog::UpdateButtons()
{
    new_.SetEnabled(!TypedName().empty());
    edit_.SetEnabled(list_.Selection().has_value());
    delete_.SetEnabled(list_.Selection().has_value());
}

void CatalogueDialog::FillList(std::optional<std::string_view> selected)
{
    const std::vector<std::string> names = Names();
    list_.SetItems(names);
    // The name must be one of Names(): find would otherwise give the index after the last row.
    if (selected)
        list_.Select(static_cast<int>(std::ranges::find(names, *selected) - names.begin()));
    ShowSelection();
}

void CatalogueDialog::ShowOutcome(bool created)
{
    if (created) {
        list_.SetFocus();
        // TypedName gives a copy that lives until the call ends, so the view stays valid although
        // ShowSelection empties the name field.
        FillList(TypedName());
    } else {
        name_.SetFocus();
        name_.SelectAll();
    }
}

std::string CatalogueDialog::TypedName() const
{
    return ExtensionKey(name_.GetText());
}

std::optional<std::string> CatalogueDialog::SelectedName() const
{
    const std::optional<int> selection = list_.Selection();
    return selection ? std::optional(Names()[*selection]) : std::nullopt;
}

bool CatalogueDialog::Confirm(std::string_view question)
{
    return ShowMessageBoxOwned(*this, question, ApplicationTitle, MessageStyle::YesNo) == Answer::Yes;
}

void CatalogueDialog::ShowSelection()
{
    const std::optional<std::string> name = SelectedName();
    name_.SetText({});
    description_.SetText(name ? DescriptionOf(*name) : std::string());
    UpdateButtons();
}

void CatalogueDialog::OnNameChanged()
{
    // Text already in upper case is left alone, so a change notice set off by SetText itself would
    // end here.
    if (const std::string typed = name_.GetText(); typed != ToUpper(typed))
        name_.SetText(ToUpper(typed));
    UpdateButtons();
}

void CatalogueDialog::OnEdit()
{
    if (const std::optional<std::string> name = SelectedName()) {
        Edit(*name);
        ShowSelection();
    } else {
        SoundBeep(Sound::Error);
    }
}

void CatalogueDialog::OnDelete()
{
    const std::optional<int> selection = list_.Selection();
    // Delete takes the name out of Names() first, and the row goes next. With A, B, C and row 1
    // deleted, row 1 then means C in both, which ShowSelection needs.
    if (!selection || !Delete(*SelectedName()))
        return;
    list_.RemoveAndSelectNeighbour(*selection);
    ShowSelection();
}

} // namespace jarv
