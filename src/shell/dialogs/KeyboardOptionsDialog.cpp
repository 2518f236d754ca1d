/*
 * Creates, imports, edits, deletes, exports and chooses keymaps by name. New and Import take the
 * typed name and go through NewName; the other actions work on the selected row and are wrapped by
 * OnSelection. UpdateState enables each group of buttons to match, and FillKeymapList rebuilds the
 * list after a keymap has come or gone. The choice itself lives in the shared TheOptions->Keymap,
 * which UseKeymap sets before it has the context load the keymap.
 */
#include "shell/dialogs/KeyboardOptionsDialog.h"

#include "controls/FileDialog.h"
#include "editor/CommandContext.h"
#include "editor/keys/KeymapFile.h"
#include "editor/keys/KeymapText.h"
#include "kit/system/FileSystem.h"
#include "resources/dialogs/KeyboardDialogs.h"
#include "shell/dialogs/KeyBindingDialog.h"
#include "text/files/Paths.h"
#include "text/services/Ascii.h"
#include "text/services/Options.h"
#include "text/services/StatusReporter.h"

namespace jarv {
namespace {

namespace id = KeyboardOptionsControl;

constexpr int MaxNameLength = 8;
constexpr std::string_view AskReplaceKeymap =
    "The keymap '%s' already exists. Do you want to replace\nthe old keymap?";

bool Confirm(KitWindow& owner, std::string_view question)
{
    return ShowMessageBoxOwned(owner, question, ApplicationTitle, MessageStyle::YesNo) == Answer::Yes;
}

std::optional<std::string> AskForImportFile(KitWindow& owner)
{
    // A named object, so that it lives until Run() has returned and not just to the end of this
    // line.
    const DirectoryGuard directory(TheOptions->Directory(ProgramDirectory::Configuration));
    Report(Text::SelectFileName, ReportKind::Information, "keymap", "imported.");
    return OpenFileDialog(owner, "Keymap Import File", "Keymap Files (*.key)|*.key|All Files (*.*)|*.*|")
        .Run();
}

} // namespace

KeyboardOptionsDialog::KeyboardOptionsDialog(KitWindow& parent, CommandContext& context)
    : DialogBase(parent, KeyboardOptionsLayout(), HelpNumber::KeyboardOptions),
      context_(context),
      name_(*this, id::Name),
      current_(*this, id::Current),
      keymaps_(*this, id::Keymaps),
      new_(*this, id::New),
      import_(*this, id::Import),
      edit_(*this, id::Edit),
      delete_(*this, id::Delete),
      export_(*this, id::Export),
      ok_(*this, id::Ok)
{
    name_.LimitText(MaxNameLength);
    name_.OnChange([this] { UpdateState(); });
    keymaps_.OnSelect([this] { UpdateState(); });
    keymaps_.OnDoubleClick(OnSelection(&KeyboardOptionsDialog::OnEdit));
    new_.OnClick([this] { OnNew(); });
    import_.OnClick([this] { OnImport(); });
    edit_.OnClick(OnSelection(&KeyboardOptionsDialog::OnEdit));
    delete_.OnClick(OnSelection(&KeyboardOptionsDialog::OnDelete));
    export_.OnClick(OnSelection(&KeyboardOptionsDialog::OnExport));
    ok_.OnClick(OnSelection(&KeyboardOptionsDialog::OnUse));

    FillKeymapList();
}

void KeyboardOptionsDialog::FillKeymapList()
{
    keymaps_.SetItems(KeymapNames());
    // The default keymap takes row 0 whatever KeymapNames() finds. It can be chosen like the
    // others, but OnEdit and OnDelete refuse it.
    keymaps_.Insert(0, DefaultKeymapName);
    name_.SetFocus();
    UpdateState();
}

void KeyboardOptionsDialog::UpdateState()
{
    for (KitButton* button : {&new_, &import_})
        button->SetEnabled(!name_.GetText().empty());
    for (KitButton* button : {&edit_, &delete_, &export_, &ok_})
        button->SetEnabled(keymaps_.Selection().has_value());
    current_.SetText(TheOptions->Keymap);
}

// The selection is read when the handler runs, not when it is made. Without a selected row, as a
// double click might find, nothing happens.
std::function<void()>
KeyboardOptionsDialog::OnSelection(void (KeyboardOptionsDialog::*action)(const std::string&))
{
    return [this, action] {
        if (const auto row = keymaps_.Selection())
            (this->*action)(keymaps_.ItemText(*row));
    };
}

// Nothing is removed here: agreeing to a replacement only returns the name, and the old file stays
// until a new keymap is saved over it. After a refusal the name is selected for retyping.
std::optional<std::string> KeyboardOptionsDialog::NewName()
{
    const std::string name = name_.GetText();
    if (!IsValidKeymapName(name))
        Report(Text::InvalidKeymapName, ReportKind::HeldError);
    else if (!FileExists(KeymapFilePath(name)) || Confirm(*this, FormatMessageText(AskReplaceKeymap, {name})))
        return name;
    name_.SelectAll();
    name_.SetFocus();
    return std::nullopt;
}

void KeyboardOptionsDialog::ShowNewKeymap()
{
    // Cleared before the refill, whose UpdateState then disables New and Import.
    name_.SetText("");
    FillKeymapList();
}

void KeyboardOptionsDialog::OnNew()
{
    const auto name = NewName();
    if (!name)
        return;
    // Any answer but Yes starts from an empty keymap.
    const KeyBindingMap keymap =
        Confirm(*this, LoadMessage(Text::AskCopyDefaultKeymap)) ? KeyBindingMap::Default() : KeyBindingMap();
    // The dialog saves the file itself, so only the name field and the list are left to refresh.
    if (KeyBindingDialog(*this, *name, keymap, KeyBindingDialog::Mode::New).RunModal())
        ShowNewKeymap();
}

void KeyboardOptionsDialog::OnImport()
{
    const auto name = NewName();
    // Without a usable name, no file is asked for.
    const auto path = name ? AskForImportFile(*this) : std::nullopt;
    if (!path)
        return;
    // A file that cannot be read is treated like one without text. Success needs both the
    // conversion and the save.
    const auto keymap = ImportKeymapText(ReadFile(*path).value_or(""));
    if (keymap && SaveKeymapFile(*keymap, *name)) {
        ShowNewKeymap();
        Report(Text::KeymapImported);
    } else {
        Refuse(Text::KeymapImportFailed);
    }
}

void KeyboardOptionsDialog::OnEdit(const std::string& name)
{
    if (name == DefaultKeymapName)
        Refuse(Text::CannotEditDefaultKeymap);
    else if (const auto keymap = KeyBindingMap::FromName(name))
        KeyBindingDialog(*this, name, *keymap, KeyBindingDialog::Mode::Edit).RunModal();
    else
        Report(Text::AccessDenied, ReportKind::HeldError);
}

void KeyboardOptionsDialog::OnDelete(const std::string& name)
{
    if (name == DefaultKeymapName) {
        Refuse(Text::CannotDeleteDefaultKeymap);
    } else if (!RemoveFile(KeymapFilePath(name))) {
        Report(Text::AccessDenied, ReportKind::HeldError);
    } else {
        // Deleting the keymap in use falls back to the default. This comes before the refill, so
        // that UpdateState shows the new current name.
        if (EqualsNoCase(name, TheOptions->Keymap))
            UseKeymap(DefaultKeymapName);
        FillKeymapList();
    }
}

void KeyboardOptionsDialog::OnExport(const std::string& name)
{
    const auto keymap = KeyBindingMap::FromName(name);
    if (!keymap)
        return;
    // A keymap called MINE is exported as MINE.JXP.
    const std::string path = TheOptions->OwnFile(ProgramDirectory::Configuration, name + ".JXP");
    if (WriteFile(path, ExportKeymapText(*keymap)))
        Report(Text::KeymapExported, ReportKind::Refusal, name);
    else
        Report(Text::KeymapExportFailed, ReportKind::HeldError);
}

void KeyboardOptionsDialog::OnUse(const std::string& name)
{
    // A failed load leaves the dialog open, and UpdateState shows the name that the option holds
    // by then.
    if (UseKeymap(name))
        EndDialog(true);
    else
        UpdateState();
}

bool KeyboardOptionsDialog::UseKeymap(std::string_view name)
{
    TheOptions->Keymap = name;
    return context_.LoadKeymap(name);
}

} // namespace jarv
