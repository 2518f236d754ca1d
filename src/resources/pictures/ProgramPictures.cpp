/*
 * Turns three XPM pictures into bitmaps; their data is included as source, so no picture files are
 * read at run time.
 */
#include "resources/pictures/ProgramPictures.h"

#include "resources/pictures/Banner.xpm"
#include "resources/pictures/DocumentIcon.xpm"
#include "resources/pictures/ProgramIcon.xpm"

namespace jarv {

KitBitmap ProgramIcon()
{
    return KitBitmap(ProgramIconXpm);
}

KitBitmap DocumentIcon()
{
    return KitBitmap(DocumentIconXpm);
}

KitBitmap Banner()
{
    return KitBitmap(BannerXpm);
}

} // namespace jarv
