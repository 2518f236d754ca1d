#include "tools/ErrorLineParser.h"

#include "kit/system/FileSystem.h"
#include "text/files/Paths.h"
#include "text/services/Ascii.h"
#include "text/services/Options.h"
#include "tools/LineParts.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace jarv {
namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::string_view Digits = "0123456789";

constexpr std::string_view FileNamePattern = "[^ \t\")(<'`]*[a-zA-Z0-9_\\:]*\\.[a-zA-Z0-9_]*[^ :\t\")(>'`*}]";
constexpr std::string_view LineWordPattern = "[ \t(]*[^a-z]LINE[^a-z][ \t(:!)]*[0-9]+";
constexpr std::string_view LineNumberPattern = "[ \t(:]+[0-9:]+(([ \t):,]+[^0-9]+)|$)";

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
    return std::ranges::any_of(Occurrences(line, name, FindPath), [&](LinePart place) {
        const auto [start, end] = place;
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
    int lineNumber; ///< 0 when the line gives none.
    LinePart name;
};

/// The file of gcc's "In file included from dir/a.h:3," and of the "                 from main.c:1:" lines
/// that follow it: whatever the name holds, its number ends the line.
std::optional<Location> FindIncludingFile(std::string_view line)
{
    constexpr std::string_view IncludedFrom = "In file included from ";
    constexpr std::string_view From = "from ";
    const std::size_t indent = line.find_first_not_of(' ');
    std::size_t start = npos;
    if (line.starts_with(IncludedFrom))
        start = IncludedFrom.size();
    else if (indent != npos && indent > 0 && line.substr(indent).starts_with(From))
        start = indent + From.size();
    if (start == npos || !(line.ends_with(',') || line.ends_with(':')))
        return std::nullopt;

    const std::string_view place = line.substr(start, line.size() - start - 1);
    const std::size_t colon = place.rfind(':');
    const std::string_view number = place.substr(colon + 1);
    if (colon == npos || colon == 0 || number.empty() || number.find_first_not_of(Digits) != npos)
        return std::nullopt;
    return Location{std::string(place.substr(0, colon)), LeadingNumber(number), {start, start + colon}};
}

/// The "file:line:" of gcc, make and grep, or gcc's "file: In function 'f':", which starts the line or make's
/// square brackets. When the file exists there is nothing to guess, whatever is in its name or in the rest of
/// the line.
std::optional<Location> FindLocation(std::string_view line, const std::string& directory)
{
    if (auto including = FindIncludingFile(line))
        return including;
    std::size_t start = 0;
    if (const std::size_t bracket = line.find("*** ["); bracket != npos && line.starts_with("make"))
        start = line.find('[', bracket) + 1;
    for (std::size_t colon = line.find(':', start); colon != npos; colon = line.find(':', colon + 1)) {
        const std::string_view rest = line.substr(colon + 1);
        const std::size_t digitsEnd = rest.find_first_not_of(Digits);
        const bool hasNumber = digitsEnd != npos && digitsEnd > 0 && rest[digitsEnd] == ':';
        if (!hasNumber && !rest.empty() && !IsBlank(rest[0]))
            continue;
        const std::string_view name = line.substr(start, colon - start);
        if (const auto status = StatusOf(JoinPath(directory, name)); status && status->isRegular)
            return Location{std::string(name), hasNumber ? LeadingNumber(rest) : 0, {start, colon}};
    }
    return std::nullopt;
}

/// The names of files and folders in the line, of which a word may be no more than a part.
std::vector<LinePart> NamesIn(std::string_view line, std::string_view compiledFile,
                              const FolderTrail& folders)
{
    std::vector<LinePart> names = QuotedParts(line);
    if (const auto location = FindLocation(line, folders.Current()))
        names.push_back(location->name);
    const auto withoutSlash = [](std::string_view folder) {
        return folder.substr(0, folder.find_last_not_of('/') + 1);
    };
    for (const std::string_view path : {compiledFile, ShortName(compiledFile), withoutSlash(folders.Start()),
                                        withoutSlash(folders.Current())}) {
        const std::vector<LinePart> places = Occurrences(line, path, FindPath);
        names.insert(names.end(), places.begin(), places.end());
    }
    return names;
}

int FirstNumber(std::string_view linePart)
{
    linePart = linePart.substr(0, 49);
    const std::size_t start = linePart.find_first_of(Digits);
    return start == npos ? 0 : LeadingNumber(linePart.substr(start));
}

} // namespace

ErrorLineParser::ErrorLineParser(std::string directory) : folders_(std::move(directory)) {}

ErrorLineParser::ErrorLineParser(FolderTrail folders) : folders_(std::move(folders)) {}

Severity ErrorLineParser::Classify(std::string_view compiledFile, std::string_view line)
{
    if (!TheOptions->RegexErrors.empty() && matcher_.Match(line, TheOptions->RegexErrors))
        return Severity::Error;
    if (IsQuotedSource(line))
        return Severity::None;

    const std::vector<LinePart> errors = StandingWords(line, "error");
    const std::vector<LinePart> warnings = StandingWords(line, "warning");
    if (errors.empty() && warnings.empty())
        return Severity::None;
    const std::vector<LinePart> names = NamesIn(line, compiledFile, folders_);
    // A name that is the word alone, such as a file called "error", leaves it a word.
    const auto outsideNames = [&](LinePart word) {
        return std::ranges::none_of(names,
                                    [&](LinePart name) { return name.Overlaps(word) && name != word; });
    };
    if (std::ranges::any_of(errors, outsideNames))
        return Severity::Error;
    return std::ranges::any_of(warnings, outsideNames) ? Severity::Warning : Severity::None;
}

ErrorLine ErrorLineParser::Parse(std::string_view compiledFile, std::string_view line)
{
    ErrorLine result{Classify(compiledFile, line)};
    if (result.severity == Severity::None)
        return result;

    result.lineNumber = FindLineNumber(line);
    if (const auto location = FindLocation(line, Folder())) {
        if (!SamePath(FullPathName(JoinPath(Folder(), location->file)), compiledFile))
            result.otherFile = location->file;
    } else if (!HasFileName(line, ShortName(compiledFile))) {
        result.otherFile = FindFileName(line).value_or("");
    }
    return result;
}

std::optional<std::string> ErrorLineParser::FindFileName(std::string_view line)
{
    if (const auto location = FindLocation(line, Folder()))
        return location->file;
    if (matcher_.Match(line, FileNamePattern))
        return matcher_.MatchText();
    return std::nullopt;
}

int ErrorLineParser::FindLineNumber(std::string_view line)
{
    if (!TheOptions->RegexLines.empty() && matcher_.Match(line, TheOptions->RegexLines))
        return FirstNumber(matcher_.MatchText());
    if (const auto location = FindLocation(line, Folder()); location && location->lineNumber > 0)
        return location->lineNumber;
    if (matcher_.Match(line, LineWordPattern) || matcher_.Match(line, LineNumberPattern))
        return FirstNumber(matcher_.MatchText());
    return 0;
}

} // namespace jarv
