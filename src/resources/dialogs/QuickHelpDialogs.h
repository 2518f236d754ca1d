/*
 * Declares two layouts with their control ids. Ids are kept apart by dialog, not across dialogs:
 * 1902 is a list box in each of them.
 */
#pragma once

#include "kit/ui/DialogLayout.h"

namespace jarv {

namespace QuickSearchControl {
inline constexpr int Keyword = 1901;
inline constexpr int Matches = 1902;
} // namespace QuickSearchControl

namespace QuickConfigControl {
inline constexpr int Indexed = 1902;
inline constexpr int Add = 2001;
inline constexpr int Remove = 2002;
inline constexpr int Directory = 2003;
inline constexpr int Path = 2004;
} // namespace QuickConfigControl

DialogLayout QuickSearchLayout();
DialogLayout QuickConfigLayout();

} // namespace jarv
