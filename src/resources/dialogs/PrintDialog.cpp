/*
 * Describes a Print dialog in which title, device and port start as empty texts with ids of their
 * own.
 */
#include "resources/dialogs/PrintDialog.h"

namespace jarv {

using namespace layout;

DialogLayout PrintAbortLayout()
{
    namespace id = PrintAbortControl;
    // Equal stretches on both sides keep Cancel in the middle.
    return {2300, "Print",
            Stack({
                Label("Printing"),
                Label(id::Title, "", 40),
                Label(id::Device, ""),
                Label(id::Port, ""),
                Row({Stretch(), DefaultButton(DialogButton::Cancel, "Cancel"), Stretch()}),
            })};
}

} // namespace jarv
