/*
 * Gives the control ids and the layout functions of the two keyboard dialogs. Each dialog has its
 * own namespace, since numbers such as 91 occur in both.
 */
#pragma once

#include "kit/ui/DialogLayout.h"

namespace jarv {

namespace KeyboardOptionsControl {
inline constexpr int Keymaps = 3101;
inline constexpr int Current = 3102;
inline constexpr int Name = 3103;
// From here to Delete the numbers are those of the same buttons in CatalogueControl, and Import
// has the number it has in ExtensionControl. A handler therefore has to know which dialog an id
// came from.
inline constexpr int New = 2501;
inline constexpr int Edit = 1202;
inline constexpr int Delete = 2002;
inline constexpr int Import = 2809;
inline constexpr int Export = 2810;
// The same number as KeyBindingControl::Update, though the two buttons differ in caption and in
// being the default one.
inline constexpr int Ok = 91;
} // namespace KeyboardOptionsControl

namespace KeyBindingControl {
inline constexpr int Alt = 3201;
inline constexpr int Shift = 3202;
inline constexpr int Control = 3203;
inline constexpr int AllowCuaMarking = 3204;
inline constexpr int KeyPressRemovesMark = 3205;
inline constexpr int CutCopyRemovesMark = 3206;
inline constexpr int Functions = 3208;
inline constexpr int Prefix = 3209;
inline constexpr int KeyCode = 3210;
inline constexpr int Remove = 3211;
inline constexpr int Update = 91;
} // namespace KeyBindingControl

DialogLayout KeyboardOptionsLayout();
DialogLayout KeyBindingLayout();

} // namespace jarv
