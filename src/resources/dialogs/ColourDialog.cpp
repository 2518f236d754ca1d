/*
 * Describes the color options dialog in three columns: the groups with the presets, the colors,
 * and the buttons.
 */
#include "resources/dialogs/ColourDialog.h"

namespace jarv {

using namespace layout;

DialogLayout ColourOptionsLayout()
{
    using namespace ColourControl;
    // The default button has the id ColourControl::Update and not DialogButton::Ok, so that is the
    // id a handler has to look for.
    return {1400, "Color Options",
            Row({
                Stack({Label("&Group:"), ListBox(Groups, 22, 12), Label("&Preset:"), DropList(Presets, 22)}),
                Stack({Label("C&olor:"), ListBox(Colours, 20, 16)}),
                Stack({DefaultButton(Update, "&Update"), Button(DialogButton::Cancel, "Cancel"),
                       Button(DialogButton::Help, "&Help"), Stretch()}),
            })};
}

} // namespace jarv
