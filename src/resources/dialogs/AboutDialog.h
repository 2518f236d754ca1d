/*
 * Gives the control ids of the About box and the function that builds its layout.
 */
#pragma once

#include "kit/ui/DialogLayout.h"

namespace jarv {

namespace AboutControl {
inline constexpr int Banner = 50;
inline constexpr int Icon = 91;
inline constexpr int Title = 2101;
inline constexpr int Version = 2102;
} // namespace AboutControl

DialogLayout AboutLayout();

} // namespace jarv
