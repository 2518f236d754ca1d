/*
 * Describes two dialogs: one that manages keymaps and one that binds a key to a function. Both
 * functions only build a description from nested rows, stacks and groups. The ids they put in it
 * are the ones from the header, by which other code can reach the controls.
 */
#include "resources/dialogs/KeyboardDialogs.h"

namespace jarv {

using namespace layout;

// Refers to the ids through an alias instead of a using directive, because
// KeyboardOptionsControl::Edit and the layout builder Edit would otherwise be ambiguous in this
// function.
DialogLayout KeyboardOptionsLayout()
{
    namespace id = KeyboardOptionsControl;
    // The label with the id Current is a separate item from its caption, so the name of the keymap
    // can be set without touching the caption. The stretch between Export and OK sets the closing
    // buttons apart from those that work on a keymap.
    return {3100, "Keyboard Options",
            Row({
                Stack({
                    Label("New keymap na&me:"),
                    Edit(id::Name, 12),
                    Label("&Keymaps:"),
                    ListBox(id::Keymaps, 30, 9),
                    Row({Label("Current keymap:"), Label(id::Current, "", 18)}),
                }),
                Stack({
                    Button(id::New, "&New"),
                    Button(id::Edit, "&Edit"),
                    Button(id::Delete, "&Delete"),
                    Button(id::Import, "&Import"),
                    Button(id::Export, "E&xport"),
                    Stretch(),
                    DefaultButton(id::Ok, "&OK"),
                    Button(DialogButton::Cancel, "&Cancel"),
                    Button(DialogButton::Help, "&Help"),
                }),
            })};
}

// Prepares the contents of the two group boxes first and then places them in the left column,
// beside the function list and the buttons. No button here is built with DefaultButton, unlike in
// KeyboardOptionsLayout.
DialogLayout KeyBindingLayout()
{
    namespace id = KeyBindingControl;
    // Each label comes directly before the list it names; Windows passes a label's mnemonic on to
    // the control that follows it.
    const Items key{
        Label("&Prefix key:"),
        DropList(id::Prefix, 20),
        Label("Press a &key, or select it:"),
        DropList(id::KeyCode, 20),
        Row({CheckBox(id::Shift, "Shift"), CheckBox(id::Control, "Control"), CheckBox(id::Alt, "Alt")}),
    };
    const Items marking{
        CheckBox(id::AllowCuaMarking, "Allow CUA marking"),
        CheckBox(id::KeyPressRemovesMark, "Key press removes mark"),
        CheckBox(id::CutCopyRemovesMark, "Cut/copy removes mark"),
    };
    return {3200, "",
            Row({
                Stack({Group("Key", key), Group("Marking", marking), Stretch()}),
                Stack({Label("Bind it to the &function:"), ListBox(id::Functions, 30, 16)}),
                Stack({
                    Button(id::Update, "&Update"),
                    Button(id::Remove, "&Remove"),
                    Button(DialogButton::Cancel, "&Cancel"),
                    Button(DialogButton::Help, "&Help"),
                    Stretch(),
                }),
            })};
}

} // namespace jarv
