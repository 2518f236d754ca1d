/*
 * Numbers the three changeable texts of the Print dialog and declares its layout.
 */
#pragma once

#include "kit/ui/DialogLayout.h"

namespace jarv {

namespace PrintAbortControl {
inline constexpr int Title = 2301;
inline constexpr int Device = 2302;
inline constexpr int Port = 2303;
} // namespace PrintAbortControl

DialogLayout PrintAbortLayout();

} // namespace jarv
