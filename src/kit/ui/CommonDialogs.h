#pragma once

#include "kit/ui/KitFont.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

class KitWindow;

/// A question that may be left for later shows Yes and No, but Escape or closing it gives Cancel: it decides
/// nothing.
enum class MessageStyle { Notice, Error, YesNo, YesNoCancel, YesNoOrLater };

/// Escape gives Cancel where there is one, else No, else Ok.
enum class Answer { Ok, Cancel, Yes, No };

/// Without an owner the box belongs to the frame, if there is one yet.
Answer RunMessageBox(KitWindow* owner, std::string_view text, std::string_view caption, MessageStyle style);

struct FileFilter {
    std::string description;
    std::vector<std::string> patterns; ///< Matched ignoring case.
};

struct FileRequest {
    enum class Kind { Open, OpenSeveral, SaveAs };

    Kind kind = Kind::Open;
    std::string title;
    std::string directory;
    std::string proposedName; ///< A name in the directory.
    std::vector<FileFilter> filters;
    bool mustExist = false;
    bool readOnly = false; ///< The state in which the read-only box of an Open dialog starts.
    int helpNumber = 0; ///< What F1 asks the frame for; 0, as in the desktop's other dialogs, for the index.
    /// Asked by a Save As dialog, while it is still on the screen, before it closes on a file that exists;
    /// false keeps it open. Without it, such a file is taken unasked.
    std::function<bool(const std::string& path)> mayReplace;
};

/// A name that is not UTF-8 is shown as Windows-1252, and the proposed name, chosen unchanged, comes back as
/// the bytes that it was given in. Another name comes back as UTF-8, unless only a file whose name is not
/// UTF-8 has it as shown.
struct FileChoice {
    std::vector<std::string> paths; ///< Complete, and at least one.
    bool readOnly = false;
};

std::optional<FileChoice> RunFileDialog(KitWindow& owner, const FileRequest& request);

/// Offers fixed-pitch fonts only.
std::optional<FontDescription> RunFontDialog(KitWindow& owner, const FontDescription& current);

} // namespace jarv
