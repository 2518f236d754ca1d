/*
 * Describes the About box as a stack of centred lines under a row for the icon and the banner,
 * with its wording taken from StringTable.h.
 */
#include "resources/dialogs/AboutDialog.h"

#include "resources/StringTable.h"

namespace jarv {

using namespace layout;

DialogLayout AboutLayout()
{
    namespace id = AboutControl;
    // The stretches on both sides share the spare width, which keeps the item in the middle.
    const auto centred = [](const LayoutItem& item) { return Row({Stretch(), item, Stretch()}); };
    return {2100, "About Jarv",
            Stack({
                Row({Placeholder(id::Icon, 0, 0), Placeholder(id::Banner, 0, 0)}),
                centred(Label(id::Title, ApplicationTitle)),
                centred(Label(id::Version, VersionText)),
                centred(Label(MakerNotice)),
                centred(DefaultButton(DialogButton::Ok, "&OK")),
            })};
}

} // namespace jarv
