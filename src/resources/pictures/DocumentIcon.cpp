/*
 * Builds a bitmap from XPM data compiled into the program.
 */
#include "resources/pictures/DocumentIcon.h"

#include "resources/pictures/Document.xpm"

namespace jarv {

KitBitmap DocumentIcon()
{
    return KitBitmap(DocumentXpm);
}

} // namespace jarv
