/*
 * Lets the user add, update and delete macro entries, working directly on the caller's vector. The
 * list box is refilled from that vector after each change, so a position in the list serves as an
 * index into the entries. Edits pass through CheckedEntry, then NoteChange, which sets the flag
 * the caller reads to decide whether to save. The buttons follow from the two fields and the
 * selection.
 */
#include "macro/menu/MacroOptionsDialog.h"

#include "macro/keys/KeyMacroFile.h"
#include "resources/dialogs/MacroDialogs.h"
#include "text/files/Paths.h"
#include "text/services/StatusReporter.h"

#include <algorithm>

namespace jarv {

namespace Control = MacroOptionsControl;

MacroOptionsDialog::MacroOptionsDialog(KitWindow& parent, std::vector<MacroMenuEntry>& entries)
    : DialogBase(parent, MacroOptionsLayout(), HelpNumber::MacroOptions, Placement::Centred),
      entries_(entries),
      list_(*this, Control::List, TextEncoding::Document),
      macroFile_(*this, Control::MacroFile),
      menuText_(*this, Control::MenuText, TextEncoding::Document),
      add_(*this, Control::Add),
      update_(*this, Control::Update),
      delete_(*this, Control::Delete)
{
    // CheckedEntry does not check the length of the menu text, so this limit is what makes it fit
    // its field in the file.
    menuText_.LimitText(MacroMenuEntry::MaxMenuText);
    list_.OnSelect([this] { OnSelect(); });
    // The position passed in is ignored, since OnDelete works on the selection.
    list_.OnDeleteItem([this](int) { OnDelete(); });
    macroFile_.OnChange([this] { OnEditChange(); });
    menuText_.OnChange([this] { OnEditChange(); });
    OnClick(Control::Find, [this] { OnFind(); });
    add_.OnClick([this] { OnAdd(); });
    update_.OnClick([this] { OnUpdate(); });
    delete_.OnClick([this] { OnDelete(); });
    ShowEntries();
}

void MacroOptionsDialog::OnSelect()
{
    const auto index = list_.Selection();
    if (!index)
        return;
    macroFile_.SetText(entries_[*index].macroFile);
    menuText_.SetText(entries_[*index].menuText);
    // Set after the texts, so that this state wins over anything OnEditChange enabled while they
    // were filled in. An entry just selected can only be deleted until one of its fields is
    // edited.
    add_.SetEnabled(false);
    update_.SetEnabled(false);
    delete_.SetEnabled(true);
}

void MacroOptionsDialog::OnEditChange()
{
    const bool filled = !macroFile_.GetText().empty() && !menuText_.GetText().empty();
    add_.SetEnabled(filled);
    update_.SetEnabled(filled && list_.Selection());
}

void MacroOptionsDialog::OnFind()
{
    const auto path = ChooseKeyMacroFile(*this, "used.");
    if (!path)
        return;
    // This also drops the selection, so the file found is meant for a new entry and Update stays
    // disabled.
    ClearFields();
    macroFile_.SetText(*path);
    menuText_.SetFocus();
}

void MacroOptionsDialog::OnAdd()
{
    if (std::ssize(entries_) >= MaxMacroMenuEntries) {
        Report(Text::TooManyMacros, ReportKind::Refusal);
        return;
    }
    // The menu text identifies an entry here; the comparison is exact, including case.
    const auto old = std::ranges::find(entries_, menuText_.GetText(), &MacroMenuEntry::menuText);
    if (old != entries_.end() && ShowMessageBoxOwned(*this, LoadMessage(Text::AskReplaceMacro),
                                                     ApplicationTitle, MessageStyle::YesNo) != Answer::Yes)
        return;
    // Checked before anything is erased, so a macro file that is not found leaves the old entry in
    // place.
    const auto entry = CheckedEntry();
    if (!entry)
        return;

    if (old != entries_.end())
        entries_.erase(old);
    // A replacement moves to the end of the list, and so takes another command number if it was
    // not last. OnUpdate keeps the position.
    entries_.push_back(*entry);
    NoteChange();
}

void MacroOptionsDialog::OnUpdate()
{
    const auto index = list_.Selection();
    if (const auto entry = index ? CheckedEntry() : std::nullopt) {
        entries_[*index] = *entry;
        NoteChange();
    }
}

void MacroOptionsDialog::OnDelete()
{
    if (const auto index = list_.Selection()) {
        entries_.erase(entries_.begin() + *index);
        NoteChange();
    }
}

std::optional<MacroMenuEntry> MacroOptionsDialog::CheckedEntry()
{
    const auto path = FindAlongPath(macroFile_.GetText());
    // The path found is stored, not the text typed. At 255 characters it still leaves one place
    // over in the 256 of its field.
    if (path && path->size() <= MacroMenuEntry::MaxMacroFile)
        return MacroMenuEntry{menuText_.GetText(), *path};

    Report(Text::MacroLoadFailed, ReportKind::HeldError, macroFile_.GetText());
    macroFile_.SetFocus();
    return std::nullopt;
}

void MacroOptionsDialog::NoteChange()
{
    changed_ = true;
    ShowEntries();
}

void MacroOptionsDialog::ShowEntries()
{
    list_.Clear();
    for (const MacroMenuEntry& entry : entries_)
        list_.Add(entry.menuText);
    ClearFields();
}

void MacroOptionsDialog::ClearFields()
{
    list_.Select(std::nullopt);
    macroFile_.SetText({});
    menuText_.SetText({});
    macroFile_.SetFocus();
    // Disabled last, after the text changes above have had their effect on the buttons.
    for (KitButton* button : {&add_, &update_, &delete_})
        button->SetEnabled(false);
}

} // namespace jarv
