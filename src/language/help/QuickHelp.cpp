/*
 * Looks a word up in the keyword indexes and keeps the help files that match, so that a page can
 * be fetched from one of them later. Search stores the word and resets the matches before it
 * passes the indexes to SearchIndex, which fills them. Topic needs both, so a match number has a
 * meaning just for the latest search. The page comes from the help file itself, not from the
 * index.
 */
#include "language/help/QuickHelp.h"

#include "kit/system/FileSystem.h"
#include "kit/ui/KitApplication.h"
#include "language/help/HelpIndex.h"
#include "language/help/WinHelpPages.h"
#include "text/files/Paths.h"
#include "text/services/Options.h"
#include "text/services/StatusReporter.h"

#include <algorithm>

namespace jarv {
namespace {

constexpr std::size_t MostMatches = 20;

/// Where it was, or else beside the program.
std::optional<std::string> LocateHelpFile(const std::string& path)
{
    for (const std::string& place : {path, TheOptions->OwnFile(ProgramDirectory::Program, ShortName(path))}) {
        if (FileExists(place) && !IsDirectory(place))
            return place;
    }
    return std::nullopt;
}

} // namespace

bool QuickHelp::Search(std::string_view word)
{
    const WaitCursor wait;
    keyword_ = word;
    matches_.clear();
    const std::vector<std::string> indexes = HelpIndexPaths();
    if (indexes.empty())
        return Refuse(Text::NoHelpFilesInstalled);
    for (const std::string& index : indexes)
        SearchIndex(index);
    return !matches_.empty() || Refuse(Text::TopicNotFound, keyword_);
}

std::optional<HelpPage> QuickHelp::Topic(int match) const
{
    const WaitCursor wait;
    const std::string& path = matches_.at(match).helpFile;
    std::optional<HelpPage> page = WinHelpPage(path, keyword_);
    if (!page)
        Report(Text::HelpLoadFailed, ReportKind::HeldError, path);
    return page;
}

void QuickHelp::SearchIndex(const std::string& path)
{
    // An index that cannot be read is passed over and stays on disk.
    const std::optional<HelpIndex> index = ReadHelpIndex(path);
    if (!index)
        return;
    const std::optional<std::string> helpFile = LocateHelpFile(index->helpFile);
    const auto matches = [this](const std::string& keyword) { return KeywordBeginsWith(keyword, keyword_); };
    // This test comes before the limit, so indexes without a help file are still removed once
    // there are 20 matches.
    if (!helpFile)
        RemoveFile(path);
    else if (matches_.size() < MostMatches && std::ranges::any_of(index->keywords, matches))
        matches_.push_back({*helpFile, index->title.value_or(std::string(ShortName(*helpFile)))});
}

} // namespace jarv
