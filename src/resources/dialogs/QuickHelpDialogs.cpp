/*
 * Lays out the Quick Help search dialog and the dialog that chooses its help files. Both are
 * stacks that end in the same row of closing buttons, built by one helper so that the two cannot
 * drift apart.
 */
#include "resources/dialogs/QuickHelpDialogs.h"

namespace jarv {
namespace {

using namespace layout;

LayoutItem ClosingButtons()
{
    return Row({DefaultButton(DialogButton::Ok, "&OK"), Button(DialogButton::Cancel, "&Cancel"),
                Button(DialogButton::Help, "&Help")});
}

} // namespace

DialogLayout QuickSearchLayout()
{
    namespace id = QuickSearchControl;
    return {1900, "Quick Help",
            Stack({
                Row({Label("&Keyword:"), ComboBox(id::Keyword, 30)}),
                Label("&Referenced in these help files:"),
                ListBox(id::Matches, 44, 8),
                ClosingButtons(),
            })};
}

DialogLayout QuickConfigLayout()
{
    namespace id = QuickConfigControl;
    // The path text starts empty. Add and Remove stand between two stretches, which centres them
    // vertically between the lists.
    return {2000, "Quick Configuration",
            Stack({
                Label(id::Path, "", 50),
                Row({
                    Stack({Label("Help &Files"), ListBox(id::Directory, 22, 12)}),
                    Stack({Stretch(), Button(id::Add, "&Add"), Button(id::Remove, "&Remove"), Stretch()}),
                    Stack({Label("&Selected Files"), ListBox(id::Indexed, 22, 12)}),
                }),
                ClosingButtons(),
            })};
}

} // namespace jarv
