#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jarv {

class EditorFrame;

/// The complete path of a file named in an include line, an error message or an argument. It is looked for
/// in the given directory, the current one, along the search path and along INCLUDE.
std::optional<std::string> LocateFile(std::string_view name, std::string_view directory);

/// False when it cannot be located. The line counts from 1; 0 leaves the cursor alone.
bool LocateAndOpenFile(EditorFrame& frame, std::string_view name, std::string_view directory, int line,
                       bool readOnly = false);

} // namespace jarv
