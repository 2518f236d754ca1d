/*
 * Makes the strip of tool bar pictures from included XPM data.
 */
#include "resources/pictures/ToolPictures.h"

#include "resources/pictures/ToolBar.xpm"

namespace jarv {

KitBitmap ToolPictureStrip()
{
    return KitBitmap(ToolBarXpm);
}

} // namespace jarv
