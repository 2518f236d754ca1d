/*
 * Declares the two search layouts over one set of ids. Code for the Find dialog must not expect
 * ReplaceText, ReplaceAll or Replace, which only the other has.
 */
#pragma once

#include "kit/ui/DialogLayout.h"

namespace jarv {

namespace SearchControl {
inline constexpr int FindNext = 1101;
inline constexpr int Replace = 1102;
inline constexpr int MatchCase = 1103;
inline constexpr int WholeWord = 1104;
inline constexpr int FindText = 1105;
inline constexpr int ReplaceText = 1106;
inline constexpr int RegularExpression = 1107;
inline constexpr int ReplaceAll = 1108;
inline constexpr int Up = 1109;
inline constexpr int Down = 1110;
} // namespace SearchControl

DialogLayout FindLayout();
DialogLayout ReplaceLayout();

} // namespace jarv
