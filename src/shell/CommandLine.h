#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

class EditorFrame;

/// The command line, without the program's name.
using Arguments = std::vector<std::string>;

/// What a second start asks of the running editor.
struct HandOver {
    std::string name; ///< Empty only brings the editor forward.
    int line = 0;

    bool operator==(const HandOver&) const = default;
};

/// The line that an argument such as "-l25" names.
std::optional<int> ParseLineOption(std::string_view argument);

/// Nothing when these arguments start an editor of their own.
std::optional<HandOver> ParseHandOverArguments(const Arguments& arguments);

/// Gives the number of documents opened.
int OpenCommandLineFiles(EditorFrame& frame, const Arguments& arguments);

} // namespace jarv
