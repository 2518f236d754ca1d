#pragma once

#include "text/regex/RegexMatcher.h"
#include "tools/FolderTrail.h"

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
    /// The names start from the folder that a make has gone into.
    explicit ErrorLineParser(FolderTrail folders);

    /// Takes a line of the output after it was parsed, so that the names of the lines after it start from the
    /// folder that a make went into or came back to.
    void Follow(std::string_view line) { folders_.Follow(line); }
    /// Where the names in the line start from.
    const std::string& Folder() const { return folders_.Current(); }

    /// Fast enough for any amount of output. A word in the name of a file or folder counts for nothing: in a
    /// name in quotes, in the one that starts the line or a line of an include chain, in the compiled file's
    /// or the folder's.
    Severity Classify(std::string_view compiledFile, std::string_view line);
    ErrorLine Parse(std::string_view compiledFile, std::string_view line);
    std::optional<std::string> FindFileName(std::string_view line);
    /// 0 when there is none.
    int FindLineNumber(std::string_view line);

private:
    FolderTrail folders_;
    RegexMatcher matcher_{CaseMode::Ignore};
};

} // namespace jarv
