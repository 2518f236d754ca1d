#pragma once

#include "kit/ui/KitCanvas.h"

namespace jarv {

KitBitmap DocumentIcon();

} // namespace jarv
