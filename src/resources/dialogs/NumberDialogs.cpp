/*
 * Describes three dialogs that ask for one number, all built by NumberLayout. The result also
 * names the field and the action button, so one piece of code can run any of them.
 */
#include "resources/dialogs/NumberDialogs.h"

namespace jarv {
namespace {

using namespace layout;

NumberDialogLayout NumberLayout(int id, std::string_view title, std::string_view prompt, int field,
                                const LayoutItem& action)
{
    const LayoutItem content = Stack({
        Row({Label(prompt), NumberEdit(field, 10)}),
        Row({action, Button(DialogButton::Cancel, "&Cancel"), Button(DialogButton::Help, "&Help")}),
    });
    // The action id is read from the button item itself, so it cannot differ from the button
    // shown. For GotoLineLayout the result has dialog 1300, field 1302 and action 1301.
    return {{id, title, content}, field, action.id};
}

} // namespace

NumberDialogLayout GotoLineLayout()
{
    namespace id = GotoControl;
    return NumberLayout(1300, "Goto Line", "&Line Number:", id::Line, DefaultButton(id::Goto, "&Goto"));
}

// Uses the same action id as GotoLineLayout, 1301; the field id, 1601 instead of 1302, tells the
// two apart.
NumberDialogLayout GotoBookmarkLayout()
{
    namespace id = GotoControl;
    return NumberLayout(1600, "Goto Bookmark", "&Bookmark Number:", id::Bookmark,
                        DefaultButton(id::Goto, "&Goto"));
}

NumberDialogLayout RepeatPlaybackLayout()
{
    namespace id = RepeatPlaybackControl;
    return NumberLayout(2900, "Repeated Playback", "&Repeat Count:", id::Count,
                        DefaultButton(id::Play, "&Play"));
}

} // namespace jarv
