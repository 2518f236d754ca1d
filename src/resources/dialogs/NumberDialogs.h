#pragma once

#include "kit/ui/DialogLayout.h"

namespace jarv {

namespace GotoControl {
inline constexpr int Goto = 1301;
inline constexpr int Line = 1302;
inline constexpr int Bookmark = 1601;
} // namespace GotoControl

namespace RepeatPlaybackControl {
inline constexpr int Play = 2901;
inline constexpr int Count = 2902;
} // namespace RepeatPlaybackControl

/// A dialog with one number field and a button that acts on it.
struct NumberDialogLayout {
    DialogLayout dialog;
    int field;
    int action;
};

NumberDialogLayout GotoLineLayout();
NumberDialogLayout GotoBookmarkLayout();
NumberDialogLayout RepeatPlaybackLayout();

} // namespace jarv
