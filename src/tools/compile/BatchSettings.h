#pragma once

#include "tools/ToolRecord.h"

#include <string>
#include <string_view>

namespace jarv {

inline constexpr std::string_view BatchFileName = "JarvCC.BAT";

/// How a compile or a make is run: what their two INI sections have in common.
struct BatchSettings {
    static BatchSettings Read(std::string_view section);
    void Write(std::string_view section) const;

    bool writesBatchFile = true; ///< Otherwise the user's run file is called.
    std::string runFile;
    bool debug = false;
    bool wait = true; ///< Only kept.
    RunDisplay display = RunDisplay::MinimizedInactive;
};

} // namespace jarv
