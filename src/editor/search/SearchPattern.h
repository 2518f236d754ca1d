#pragma once

#include "editor/search/SearchOptions.h"
#include "text/regex/RegexMatcher.h"
#include "text/store/Words.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

/// A find text, made ready to be looked for in line after line. An empty one is found nowhere.
class SearchPattern {
public:
    SearchPattern(std::string_view findText, const SearchOptions& options, std::string_view wordDelimiters);

    /// A regular expression that starts with '^' or ends with '$'.
    bool IsAnchored() const;

    /// The first match that starts at or after the index.
    std::optional<IndexRange> First(TextLine line, CharIndex from);
    /// The last match that starts before the index.
    std::optional<IndexRange> Last(TextLine line, CharIndex before);

    // These go in the direction of the search.

    /// The match that is met first on entering a line.
    std::optional<IndexRange> Nearest(TextLine line);
    /// The match that is met first on leaving a stretch of the line behind.
    std::optional<IndexRange> Beyond(TextLine line, IndexRange stretch);
    /// A match and all that lie beyond it, none overlapping another, listed from left to right.
    std::vector<IndexRange> AllFrom(TextLine line, IndexRange first);

private:
    std::optional<IndexRange> After(TextLine line, IndexRange stretch);
    std::vector<IndexRange> AllBefore(TextLine line, CharIndex index);
    std::vector<IndexRange> Candidates(TextLine line);
    bool IsWholeWord(TextLine line, IndexRange range) const;

    std::string text_;
    SearchOptions options_;
    std::string wordDelimiters_;
    RegexMatcher matcher_;
};

/// The text to put in the place of a match.
std::string ExpandReplacement(std::string_view replaceText, std::string_view matched);

} // namespace jarv
