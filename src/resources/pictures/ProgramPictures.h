#pragma once

#include "kit/ui/KitCanvas.h"

namespace jarv {

KitBitmap ProgramIcon();
KitBitmap DocumentIcon();
/// The program's name, in one colour.
KitBitmap Banner();

} // namespace jarv
