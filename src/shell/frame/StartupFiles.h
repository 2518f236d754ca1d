#pragma once

#include "text/store/Position.h"

#include <array>
#include <string>

namespace jarv {

class EditorFrame;

/// Two of the documents that were open at exit, kept in the INI file for the next start.
class StartupFiles {
public:
    void RememberStartupFile(const std::string& path, LineNumber line);

    /// Opens them, if the options ask for that, and forgets them.
    static void RestoreStartupFiles(EditorFrame& frame);

private:
    std::array<std::string, 2> files_;
    int nextSlot_ = 0;
};

} // namespace jarv
