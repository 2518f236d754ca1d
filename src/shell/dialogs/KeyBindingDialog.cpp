/*
 * Lets the user pick a keystroke, shows the function it is bound to, and binds or unbinds it in
 * the dialog's own copy of a keymap. Typed keys and picked rows both end in OnKeyChanged, which
 * records the stroke in stroke_; binding and removal act on that stroke under the selected prefix.
 * ShowBinding keeps the function list in step with the keymap. Edits set changed_, and OnUpdate
 * writes the file only if it is set.
 */
#include "shell/dialogs/KeyBindingDialog.h"

#include "editor/keys/KeymapFile.h"
#include "resources/dialogs/KeyboardDialogs.h"
#include "text/services/Ascii.h"
#include "text/services/StatusReporter.h"

#include <algorithm>

namespace jarv {
namespace {

namespace id = KeyBindingControl;

template <typename Rows, typename Name>
std::vector<std::string> NamesOf(const Rows& rows, Name name)
{
    std::vector<std::string> names;
    for (const auto& row : rows)
        names.emplace_back(row.*name);
    return names;
}

// Gives a row number instead of an iterator, so the rows may be a temporary list. No match gives
// no value.
template <typename Rows, typename Value, typename Field = std::identity>
std::optional<int> IndexOf(const Rows& rows, const Value& value, Field field = {})
{
    const auto found = std::ranges::find(rows, value, field);
    return found != rows.end() ? std::optional(static_cast<int>(found - rows.begin())) : std::nullopt;
}

Modifiers IfChecked(const KitCheckBox& box, Modifiers modifier)
{
    return box.IsChecked() ? modifier : Modifiers::None;
}

} // namespace

// A new keymap counts as changed from the start, so that Update saves it even if no key was
// touched.
KeyBindingDialog::KeyBindingDialog(KitWindow& parent, std::string_view name, KeyBindingMap keymap, Mode mode)
    : DialogBase(parent, KeyBindingLayout(),
                 mode == Mode::New ? HelpNumber::NewKeymap : HelpNumber::EditKeymap),
      name_(name),
      keymap_(std::move(keymap)),
      changed_(mode == Mode::New),
      allowCuaMarking_(*this, id::AllowCuaMarking),
      keyPressRemovesMark_(*this, id::KeyPressRemovesMark),
      cutCopyRemovesMark_(*this, id::CutCopyRemovesMark),
      prefix_(*this, id::Prefix),
      keyCode_(*this, id::KeyCode),
      shift_(*this, id::Shift),
      control_(*this, id::Control),
      alt_(*this, id::Alt),
      functions_(*this, id::Functions)
{
    SetTitle(LoadMessage(mode == Mode::New ? Text::NewKeymapTitle : Text::EditKeymapTitle));
    SetUpFlags();
    SetUpKeyFields();
    SetUpFunctions();
    OnClick(id::Update, [this] { OnUpdate(); });
    keyCode_.SetFocus();
}

void KeyBindingDialog::SetUpFlags()
{
    allowCuaMarking_.SetChecked(keymap_.Flags().allowCuaMarking);
    keyPressRemovesMark_.SetChecked(keymap_.Flags().keyPressRemovesMark);
    cutCopyRemovesMark_.SetChecked(keymap_.Flags().cutCopyRemovesMark);
    for (KitCheckBox* box : {&allowCuaMarking_, &keyPressRemovesMark_, &cutCopyRemovesMark_}) {
        box->OnClick([this] {
            keymap_.SetFlags({allowCuaMarking_.IsChecked(), keyPressRemovesMark_.IsChecked(),
                              cutCopyRemovesMark_.IsChecked()});
            changed_ = true;
        });
    }
}

void KeyBindingDialog::SetUpKeyFields()
{
    prefix_.SetItems(NamesOf(prefixes_.Entries(), &PrefixKeyTable::Entry::name));
    prefix_.Select(0);
    prefix_.OnSelect([this] {
        ForgetKey();
        keyCode_.SetFocus();
    });

    // The rows keep the order of KeyNames(), so a row number indexes that table directly.
    keyCode_.SetItems(NamesOf(KeyNames(), &KeyName::name));
    keyCode_.Select(0);
    keyCode_.OnSelect([this] { OnKeyChanged(); });
    keyCode_.OnKey([this](const KeyEvent& event) { return CaptureKey(event); });
    for (KitCheckBox* box : {&shift_, &control_, &alt_})
        box->OnClick([this] { OnKeyChanged(); });
}

void KeyBindingDialog::SetUpFunctions()
{
    std::vector<std::string> names = NamesOf(NamedCommands(), &NamedCommand::name);
    // Once sorted, the rows no longer match NamedCommands(), so functions are looked up by name
    // and not by row.
    std::ranges::sort(names, LessNoCase);
    functions_.SetItems(names);
    functions_.OnSelect([this] {
        BindSelected();
        keyCode_.SetFocus();
    });
    OnClick(id::Remove, [this] {
        RemoveBinding();
        keyCode_.SetFocus();
    });
}

bool KeyBindingDialog::CaptureKey(const KeyEvent& event)
{
    // Releases, lone modifiers and Tab are not captured. Other keys are, even those without a row,
    // which change nothing.
    const bool isModifier = event.key == Key::Shift || event.key == Key::Control || event.key == Key::Alt;
    if (!event.down || isModifier || event.key == Key::Tab)
        return false;
    if (const auto row = IndexOf(KeyNames(), event.key, &KeyName::key)) {
        keyCode_.Select(row);
        // The event's modifiers replace the ticks: Ctrl+F after Shift+F clears Shift and ticks
        // Control.
        shift_.SetChecked(Has(event.modifiers, Modifiers::Shift));
        control_.SetChecked(Has(event.modifiers, Modifiers::Ctrl));
        alt_.SetChecked(Has(event.modifiers, Modifiers::Alt));
        OnKeyChanged();
    }
    return true;
}

void KeyBindingDialog::OnKeyChanged()
{
    const auto row = keyCode_.Selection();
    if (!row)
        return;
    const KeyStroke stroke{KeyNames()[*row].key, IfChecked(shift_, Modifiers::Shift) |
                                                     IfChecked(control_, Modifiers::Ctrl) |
                                                     IfChecked(alt_, Modifiers::Alt)};
    // The same stroke is not reported twice in a row. An empty stroke_ equals no stroke, so the
    // first key after ForgetKey is looked up even if it is the same as before.
    if (stroke == stroke_)
        return;
    stroke_ = stroke;
    if (ShowBinding())
        Report(Text::KeyLocated);
    else
        Refuse(Text::KeyNotBound);
}

// Until a key is chosen anew, BindSelected and RemoveBinding refuse to act.
void KeyBindingDialog::ForgetKey()
{
    stroke_.reset();
    ShowBinding();
}

KeyStroke KeyBindingDialog::SelectedPrefix() const
{
    return prefixes_.Entries()[prefix_.Selection().value_or(0)].stroke;
}

bool KeyBindingDialog::ShowBinding()
{
    const CommandId command = stroke_ ? keymap_.LookupInTable(SelectedPrefix(), *stroke_) : CommandId::None;
    functions_.Select(IndexOf(functions_.Items(), CommandName(command)));
    return command != CommandId::None;
}

void KeyBindingDialog::BindSelected()
{
    const auto row = functions_.Selection();
    if (!row)
        return;
    const std::string function = functions_.ItemText(*row);
    const KeyStroke prefix = SelectedPrefix();

    // A key must be chosen, the prefix must not itself be bound to a command in the primary table,
    // and the map must accept the binding. With Ctrl+K bound on its own, for example, nothing can
    // be bound under the prefix Ctrl+K.
    if (!stroke_) {
        Refuse(Text::NoKeyToBind);
    } else if (prefix != NoPrefix && keymap_.LookupInTable(NoPrefix, prefix) != CommandId::None) {
        Report(Text::KeyIsPrimary, ReportKind::Error);
    } else if (!keymap_.BindKey(prefix, {*stroke_, CommandTableIdByName(function)})) {
        Report(Text::BindFailed, ReportKind::HeldError);
    } else {
        Report(Text::KeyBound, ReportKind::Information, function);
        changed_ = true;
    }
    // Needed after a failure too, since the click has already moved the selection away from the
    // function that is really bound.
    ShowBinding();
}

void KeyBindingDialog::RemoveBinding()
{
    if (!stroke_ || !keymap_.UnbindKey(SelectedPrefix(), *stroke_)) {
        Refuse(Text::NoKeyToBind);
        return;
    }
    changed_ = true;
    Report(Text::KeyRemoved);
    // With no row selected, ticking a modifier does nothing until a key is chosen.
    keyCode_.Select(std::nullopt);
    ForgetKey();
}

void KeyBindingDialog::OnUpdate()
{
    // An unchanged keymap closes without touching the file, and a failed save keeps the dialog
    // open with its edits.
    if (!changed_ || SaveKeymapFile(keymap_, name_))
        EndDialog(true);
}

} // namespace jarv
