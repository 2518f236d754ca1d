#pragma once

#include "text/regex/RegexMatcher.h"

#include <optional>
#include <string>
#include <string_view>

namespace jarv {

/// In rising order.
enum class Severity { None, Warning, Error };

/// What a line of a compiler's output says.
struct ErrorLine {
    Severity severity = Severity::None;
    int lineNumber = 0;    ///< Counted from 1; 0 when it gives none.
    std::string otherFile; ///< Empty when it is about the compiled file.

    bool operator==(const ErrorLine&) const = default;
};

/// Finds the severity, the file and the line number in a line of a program's output.
class ErrorLineParser {
public:
    /// The directory is the one that the names in the lines start from.
    explicit ErrorLineParser(std::string directory = {});

    /// Fast enough for any amount of output. A word in the name of a file or folder counts for nothing: in a
    /// name in quotes, in the one that starts the line, in the compiled file's or the directory's.
    Severity Classify(std::string_view compiledFile, std::string_view line);
    ErrorLine Parse(std::string_view compiledFile, std::string_view line);
    std::optional<std::string> FindFileName(std::string_view line);
    /// 0 when there is none.
    int FindLineNumber(std::string_view line);

private:
    std::string directory_;
    RegexMatcher matcher_{CaseMode::Ignore};
};

} // namespace jarv
