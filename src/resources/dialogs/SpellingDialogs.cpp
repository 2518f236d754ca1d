/*
 * Lays out the spelling dialog and its options dialog, each with the content on the left and a
 * column of buttons on the right. Each function opens its own id namespace locally, so the short
 * names in it belong to that dialog alone.
 */
#include "resources/dialogs/SpellingDialogs.h"

namespace jarv {

using namespace layout;

DialogLayout SpellLayout()
{
    using namespace SpellControl;
    // Change is the default button here, and no OK button exists: besides Cancel, the dialog works
    // through its own ids.
    return {3900, "Spelling",
            Row({
                Stack({Label("&Word:"), Edit(Word, 36), Label("&Suggestions:"), ListBox(Suggestions, 36, 8)}),
                Stack({DefaultButton(Change, "&Change"), Button(Ignore, "&Ignore"), Button(Add, "&Add"),
                       Button(Options, "&Options..."), Button(DialogButton::Cancel, "Cancel"),
                       Button(DialogButton::Help, "&Help"), Stretch()}),
            })};
}

DialogLayout SpellOptionsLayout()
{
    using namespace SpellOptionsControl;
    // Go by the caption, not the id: Html is the box about e-mail address details.
    const Items rules = {
        CheckBox(Html, "Allow &e-mail address details"),
        CheckBox(English, "Use built-in &English grammar rules"),
        CheckBox(Numbers, "Allow &words containing numbers"),
        CheckBox(Capitals, "Allow &uppercase words"),
        CheckBox(Character, "W&ords of one character length assumed correct"),
    };
    const Items dictionaries = {
        Row({Label("Current default:"), Label(CurrentDefault, "", 30), Stretch()}),
        Label("&Dictionaries:"),
        ListBox(Dictionaries, 40, 5),
        Row({Stretch(), Button(SetDefault, "&Set as Default")}),
    };
    return {3800, "Spell Options",
            Row({
                Stack({Group("Options", rules), Group("Main Dictionary", dictionaries)}),
                Stack({DefaultButton(DialogButton::Ok, "OK"), Button(DialogButton::Cancel, "Cancel"),
                       Button(DialogButton::Help, "&Help"), Stretch()}),
            })};
}

} // namespace jarv
