/*
 * Holds the ids of both spelling dialogs. A number is unique within its namespace only: 3907 is
 * the Options button in the first and the English check box in the second, so an id means nothing
 * without its dialog.
 */
#pragma once

#include "kit/ui/DialogLayout.h"

namespace jarv {

namespace SpellControl {
inline constexpr int Add = 2001;
inline constexpr int Word = 3901;
inline constexpr int Suggestions = 3902;
inline constexpr int Ignore = 3903;
inline constexpr int Change = 3904;
inline constexpr int Options = 3907;
} // namespace SpellControl

namespace SpellOptionsControl {
inline constexpr int CurrentDefault = 3801;
inline constexpr int SetDefault = 3802;
inline constexpr int Character = 3803;
inline constexpr int Numbers = 3804;
inline constexpr int Capitals = 3905;
inline constexpr int Dictionaries = 3906;
inline constexpr int English = 3907;
inline constexpr int Html = 3909;
} // namespace SpellOptionsControl

DialogLayout SpellLayout();
DialogLayout SpellOptionsLayout();

} // namespace jarv
