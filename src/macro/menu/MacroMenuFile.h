#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace jarv {

/// A saved keyboard macro on the Macros menu.
struct MacroMenuEntry {
    static constexpr std::size_t MaxMenuText = 40;
    static constexpr std::size_t MaxMacroFile = 255;

    std::string menuText;
    std::string macroFile;
};

/// There are as many `MacroExecute` commands.
inline constexpr int MaxMacroMenuEntries = 15;

/// From the configuration directory; none when there is no file. A failure is reported, and gives the entries
/// that were read whole.
std::vector<MacroMenuEntry> ReadMacroMenuFile();
/// A failure is reported.
bool WriteMacroMenuFile(const std::vector<MacroMenuEntry>& entries);

} // namespace jarv
