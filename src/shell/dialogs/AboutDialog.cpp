/*
 * Builds the modal about box from a resource layout and places two painted pictures in it. Each is
 * a pane that draws its own background, shadow and bitmap whenever it is painted.
 */
#include "shell/dialogs/AboutDialog.h"

#include "kit/ui/KitDialog.h"
#include "kit/ui/KitPane.h"
#include "resources/dialogs/AboutDialog.h"
#include "resources/pictures/ProgramPictures.h"

namespace jarv {
namespace {

constexpr int IconScale = 2;
constexpr int IconShadow = 2 * IconScale;

/// A picture in a dialog, whose background shows through it, with a shadow some pixels down and to the right.
class PicturePane : public KitPane {
public:
    PicturePane(KitResourceDialog& dialog, int id, KitBitmap picture, int shadow = 0)
        : KitPane(dialog), picture_(std::move(picture)), shadow_(shadow)
    {
        dialog.Place(id, *this, Extent());
    }

private:
    Size Extent() const { return {picture_.Extent().width + shadow_, picture_.Extent().height + shadow_}; }

    void OnPaint(KitCanvas& canvas) override
    {
        const Rect whole = Rect::At({}, picture_.Extent());
        // Picture and shadow are centred as one block: a picture 64 wide with a shadow of 4, in a
        // pane 100 wide, starts at (100 - 68) / 2 = 16 and its shadow at 20.
        const Point origin{(ClientSize().width - Extent().width) / 2,
                           (ClientSize().height - Extent().height) / 2};
        canvas.Fill(canvas.ClipBox(), DesktopColour(SystemColour::ButtonFace));
        // The shadow goes first, so that the picture covers all but its edge.
        canvas.DrawBitmap({origin.x + shadow_, origin.y + shadow_},
                          picture_.Silhouette(DesktopColour(SystemColour::ButtonShadow)), whole);
        canvas.DrawBitmap(origin, picture_, whole);
    }

    KitBitmap picture_;
    int shadow_;
};

} // namespace

void ShowAboutBox(KitWindow& parent)
{
    KitResourceDialog dialog(parent, AboutLayout());
    // Both panes have to live until RunModal returns; declared after the dialog, they are
    // destroyed before it.
    PicturePane icon(dialog, AboutControl::Icon, ProgramIcon().Scaled(IconScale), IconShadow);
    PicturePane banner(dialog, AboutControl::Banner,
                       Banner().Silhouette(DesktopColour(SystemColour::ButtonText)));
    dialog.RunModal();
}

} // namespace jarv
