#include "tools/ErrorLineParser.h"

#include "kit/system/FileSystem.h"
#include "text/files/Paths.h"
#include "text/services/Ascii.h"
#include "text/services/Options.h"

#include <algorithm>
#include <utility>

namespace jarv {
namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::string_view Digits = "0123456789";

constexpr std::string_view FileNamePattern = "[^ \t\")(<'`]*[a-zA-Z0-9_\\:]*\\.[a-zA-Z0-9_]*[^ :\t\")(>'`*}]";
constexpr std::string_view LineWordPattern = "[ \t(]*[^a-z]LINE[^a-z][ \t(:!)]*[0-9]+";
constexpr std::string_view LineNumberPattern = "[ \t(:]+[0-9:]+(([ \t):,]+[^0-9]+)|$)";

bool IsOneOf(char c, std::string_view characters)
{
    return characters.find(c) != npos;
}

/// Whether the text occurs in the line at an offset that passes the test. The finder gives the offset of the
/// text in a part of the line, or npos.
template <typename Find, typename Test>
bool Occurs(std::string_view line, std::string_view text, Find find, Test passes)
{
    for (std::size_t from = 0, found; (found = find(line.substr(from), text)) != npos; from += found + 1) {
        if (passes(from + found))
            return true;
    }
    return false;
}

/// Quotes around a word make it a name, such as that of a variable. gcc writes the curved ones of UTF-8.
constexpr std::pair<std::string_view, std::string_view> Quotes[] = {
    {"'", "'"}, {"`", "'"}, {"\"", "\""}, {"\xE2\x80\x98", "\xE2\x80\x99"}, {"\xE2\x80\x9C", "\xE2\x80\x9D"}};

/// Whether the word stands on its own, not as part of a file name, an option or an identifier. It must be
/// followed by something.
bool StandsAsWord(std::string_view before, std::string_view after)
{
    if (after.empty())
        return false;
    const bool joinsBefore =
        !before.empty() && (IsWordCharacter(before.back()) || IsOneOf(before.back(), "-./\\"));
    const bool startsExtension = after[0] == '.' && after.size() > 1 && IsWordCharacter(after[1]);
    const bool joinsAfter = IsWordCharacter(after[0]) || IsOneOf(after[0], "-/\\=") || startsExtension;
    const bool isQuoted = std::ranges::any_of(Quotes, [&](const auto& quote) {
        return before.ends_with(quote.first) && after.starts_with(quote.second);
    });
    return !joinsBefore && !joinsAfter && !isQuoted;
}

bool HasWord(std::string_view line, std::string_view word)
{
    return Occurs(line, word, FindTextNoCase, [&](std::size_t start) {
        return StandsAsWord(line.substr(0, start), line.substr(start + word.size()));
    });
}

/// Where a part of the text names the same file as the name, by the one rule for telling paths apart.
std::size_t FindPath(std::string_view text, std::string_view name)
{
    for (std::size_t start = 0; !name.empty() && start + name.size() <= text.size(); ++start) {
        if (SamePath(text.substr(start, name.size()), name))
            return start;
    }
    return npos;
}

bool HasFileName(std::string_view line, std::string_view name)
{
    const auto joins = [&](std::size_t i) {
        return i < line.size() && (IsWordCharacter(line[i]) || line[i] == '-');
    };
    return Occurs(line, name, FindPath, [&](std::size_t start) {
        const std::size_t end = start + name.size();
        const bool hasPrefix = start > 0 && (joins(start - 1) || line[start - 1] == '.');
        const bool hasSuffix = joins(end) || (line.substr(end).starts_with('.') && joins(end + 1));
        return !hasPrefix && !hasSuffix;
    });
}

/// The source that a compiler quotes under a message, as in "   12 | int error;".
bool IsQuotedSource(std::string_view line)
{
    const std::size_t bar = line.find_first_not_of(" +0123456789");
    return bar != npos && bar > 0 && line.substr(bar - 1).starts_with(" | ");
}

struct Location {
    std::string file;
    int lineNumber;
};

/// The "file:line:" of gcc, make and grep, which starts the line or make's square brackets. When the file
/// exists there is nothing to guess, whatever is in its name or in the rest of the line.
std::optional<Location> FindLocation(std::string_view line, const std::string& directory)
{
    if (const std::size_t bracket = line.find("*** ["); bracket != npos && line.starts_with("make"))
        line.remove_prefix(line.find('[', bracket) + 1);
    for (std::size_t colon = line.find(':'); colon != npos; colon = line.find(':', colon + 1)) {
        const std::size_t end = line.find_first_not_of(Digits, colon + 1);
        if (end == npos || end == colon + 1 || line[end] != ':')
            continue;
        const std::string_view name = line.substr(0, colon);
        if (const auto status = StatusOf(JoinPath(directory, name)); status && status->isRegular)
            return Location{std::string(name), LeadingNumber(line.substr(colon + 1))};
    }
    return std::nullopt;
}

int FirstNumber(std::string_view linePart)
{
    linePart = linePart.substr(0, 49);
    const std::size_t start = linePart.find_first_of(Digits);
    return start == npos ? 0 : LeadingNumber(linePart.substr(start));
}

} // namespace

ErrorLineParser::ErrorLineParser(std::string directory) : directory_(std::move(directory)) {}

Severity ErrorLineParser::Classify(std::string_view line)
{
    if (!TheOptions->RegexErrors.empty() && matcher_.Match(line, TheOptions->RegexErrors))
        return Severity::Error;
    if (IsQuotedSource(line))
        return Severity::None;
    if (HasWord(line, "error"))
        return Severity::Error;
    return HasWord(line, "warning") ? Severity::Warning : Severity::None;
}

ErrorLine ErrorLineParser::Parse(std::string_view compiledFile, std::string_view line)
{
    ErrorLine result{Classify(line)};
    if (result.severity == Severity::None)
        return result;

    result.lineNumber = FindLineNumber(line);
    if (const auto location = FindLocation(line, directory_)) {
        if (!SamePath(FullPathName(JoinPath(directory_, location->file)), compiledFile))
            result.otherFile = location->file;
    } else if (!HasFileName(line, ShortName(compiledFile))) {
        result.otherFile = FindFileName(line).value_or("");
    }
    return result;
}

std::optional<std::string> ErrorLineParser::FindFileName(std::string_view line)
{
    if (const auto location = FindLocation(line, directory_))
        return location->file;
    if (matcher_.Match(line, FileNamePattern))
        return matcher_.MatchText();
    return std::nullopt;
}

int ErrorLineParser::FindLineNumber(std::string_view line)
{
    if (!TheOptions->RegexLines.empty() && matcher_.Match(line, TheOptions->RegexLines))
        return FirstNumber(matcher_.MatchText());
    if (const auto location = FindLocation(line, directory_))
        return location->lineNumber;
    if (matcher_.Match(line, LineWordPattern) || matcher_.Match(line, LineNumberPattern))
        return FirstNumber(matcher_.MatchText());
    return 0;
}

} // namespace jarv
