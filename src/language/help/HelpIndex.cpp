#include "language/help/HelpIndex.h"

#include "kit/system/FileSystem.h"
#include "text/files/Paths.h"
#include "text/services/Ascii.h"
#include "text/services/Messages.h"
#include "text/services/Options.h"

#include <algorithm>

namespace jarv {
namespace {

constexpr int CountWidth = 5;
constexpr std::size_t LongestKeyword = 179;
/// The count and the path.
constexpr int LeadingLines = 2;

/// Whatever is in the text, it stays one line.
std::string Line(std::string text)
{
    std::ranges::replace_if(
        text, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return text + "\r\n";
}

} // namespace

HelpFileResult BuildHelpIndex(std::string helpFile, const std::string& indexPath)
{
    if (PathParts(helpFile).ext.empty())
        helpFile += ".HLP";
    WinHelpFile file;
    if (const HelpFileResult result = file.Load(helpFile); result != HelpFileResult::Ok)
        return result;

    std::string index =
        Line(ZeroPadded(std::ssize(file.Keywords()), CountWidth)) + Line(FullPathName(helpFile));
    if (file.Title())
        index += Line(*file.Title());
    for (const WinHelpFile::Keyword& keyword : file.Keywords())
        index += Line(keyword.text.substr(0, LongestKeyword));
    return WriteFile(indexPath, index) ? HelpFileResult::Ok : HelpFileResult::CannotWrite;
}

std::optional<HelpIndex> ReadHelpIndex(const std::string& path)
{
    std::optional<std::string> content = ReadFile(path);
    if (!content)
        return std::nullopt;
    std::erase(*content, '\r');
    if (content->ends_with('\n'))
        content->pop_back();
    const std::vector<std::string_view> lines = Split(*content, "\n");
    if (std::ssize(lines) < LeadingLines)
        return HelpIndex{};

    // Only the count tells whether the third line is a title or already a keyword.
    HelpIndex index{std::string(lines[1])};
    auto keywords = lines.begin() + LeadingLines;
    if (keywords != lines.end() && lines.end() - keywords != LeadingNumber(lines[0]))
        index.title = *keywords++;
    index.keywords.assign(keywords, lines.end());
    return index;
}

std::vector<std::string> HelpIndexPaths()
{
    const std::string directory = TheOptions->Directory(ProgramDirectory::Help);
    std::vector<std::string> paths =
        FindFiles(directory, "*" + std::string(HelpIndexExtension), CaseMode::Ignore);
    for (std::string& path : paths)
        path = JoinPath(directory, path);
    return paths;
}

bool KeywordBeginsWith(std::string_view keyword, std::string_view word)
{
    return EqualsNoCase(keyword.substr(0, word.size()), word);
}

} // namespace jarv
