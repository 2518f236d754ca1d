/*
 * Gives the control ids of the macro dialogs, each namespace followed by the layout functions that
 * use it.
 */
#pragma once

#include "kit/ui/DialogLayout.h"

namespace jarv {

namespace ScriptControl {
inline constexpr int CommandLine = 4001;
inline constexpr int Run = 1801;
inline constexpr int Find = 1101;
} // namespace ScriptControl

DialogLayout ScriptLayout();

namespace UserInputControl {
inline constexpr int Prompt = 4101;
inline constexpr int Answer = 4102;
// Occurs only in the layout of UserInputPairLayout; the dialog of UserInputLayout has no control
// with this id or the next.
inline constexpr int SecondPrompt = 4201;
inline constexpr int SecondAnswer = 4202;
} // namespace UserInputControl

DialogLayout UserInputLayout();
DialogLayout UserInputPairLayout();

namespace MacroOptionsControl {
inline constexpr int List = 3301;
inline constexpr int MacroFile = 3302;
inline constexpr int MenuText = 1702;
// The same number as ScriptControl::Find, so a handler shared by both dialogs would have to check
// which one it serves.
inline constexpr int Find = 1101;
inline constexpr int Add = 2001;
inline constexpr int Update = 91;
inline constexpr int Delete = 2002;
} // namespace MacroOptionsControl

DialogLayout MacroOptionsLayout();

} // namespace jarv
