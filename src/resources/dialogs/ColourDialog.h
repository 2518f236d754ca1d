/*
 * Gives the control ids of the color options dialog and the function that builds its layout.
 */
#pragma once

#include "kit/ui/DialogLayout.h"

namespace jarv {

namespace ColourControl {
// Other dialogs use 91 as well, so the number identifies a control only within its own dialog.
inline constexpr int Update = 91;
inline constexpr int Groups = 1402;
inline constexpr int Colours = 1403;
inline constexpr int Presets = 1404;
} // namespace ColourControl

DialogLayout ColourOptionsLayout();

} // namespace jarv
