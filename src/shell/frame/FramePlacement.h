#pragma once

#include "kit/ui/KitMdi.h"

namespace jarv {

/// Puts the frame where the INI file says it was, and gives the mode in which to show it.
ShowMode RestoreFrameSize(KitMdiFrame& frame);

void SaveFrameSize(const KitMdiFrame& frame);

} // namespace jarv
