#pragma once

#include "kit/ui/KitCanvas.h"

namespace jarv {

/// The pictures of the tool bar, in the order of their strip.
enum class ToolPicture {
    New,
    Open,
    Close,
    CloseAll,
    Save,
    SaveAll,
    Cut,
    Copy,
    Paste,
    Find,
    Replace,
    Print,
    Compile,
    PreviousError,
    NextError,
    CompilerOutput,
    KeysHelp,
    QuickHelp,
    Make,
    ProjectOutput,
    Spelling,
};

/// All of them, one below the other.
KitBitmap ToolPictureStrip();

} // namespace jarv
