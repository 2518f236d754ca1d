#pragma once

#include "kit/system/FileSystem.h"
#include "kit/system/InputFile.h"
#include "text/store/state/LineList.h"

#include <optional>
#include <string>

namespace jarv {

/// A text file as read with the line ends and the code page of the options, and what became of it on the way.
struct LoadedText {
    LineList lines;
    FileStatus status;
    bool wrapped = false;
    bool droppedText = false;
    bool hadNuls = false;
    /// By another program, while it was being read. The status is still the one from before.
    bool changedWhileLoading = false;

    bool IsCutShort() const { return wrapped || droppedText; }
};

/// Shows its progress on the status line. Nothing unless the file could be read to its end.
std::optional<LoadedText> LoadText(const std::string& path, int linesPerDot);
std::optional<LoadedText> LoadText(InputFile file, int linesPerDot);

} // namespace jarv
