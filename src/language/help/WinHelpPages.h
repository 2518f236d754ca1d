#pragma once

#include "kit/ui/KitHelpWindow.h"

#include <optional>
#include <string_view>

namespace jarv {

/// The page for a word in a WinHelp file: that of the keyword that equals it, else of the first that begins
/// with it, else the list of all keywords. Nothing when the file cannot be read.
std::optional<HelpPage> WinHelpPage(const std::string& path, std::string_view word);

} // namespace jarv
