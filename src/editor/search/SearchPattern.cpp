/*
 * Finds matches within a single line, as plain text or as a regular expression. First does the
 * actual matching and the rest builds on it: After walks on to the right, while Last and AllBefore
 * choose from the list made by Candidates, for searches going up. SearchEngine uses Nearest on
 * entering a line, Beyond to go on after a replacement, and AllFrom to replace all. The matcher
 * holds the result of its latest match, so First reads it at once.
 */
#include "editor/search/SearchPattern.h"

#include "text/services/Ascii.h"

#include <algorithm>

namespace jarv {
namespace {

/// Resolves "\t" and "\\", and puts the given text in the place of any other backslash.
std::string Unescape(std::string_view text, std::string_view loneBackslash)
{
    std::string result;
    while (!text.empty()) {
        // Pairs are taken from the left, so two backslashes and a t give one backslash and a t,
        // not a tab. Text put in for a lone backslash is not scanned again.
        const bool pair = text.starts_with("\\t") || text.starts_with("\\\\");
        if (pair)
            result += text[1] == 't' ? '\t' : '\\';
        else
            result += text.front() == '\\' ? loneBackslash : text.substr(0, 1);
        text.remove_prefix(pair ? 2 : 1);
    }
    return result;
}

IndexRange RangeAt(int offset, int length)
{
    return {CharIndex{offset}, CharIndex{offset + length}};
}

} // namespace

SearchPattern::SearchPattern(std::string_view findText, const SearchOptions& options,
                             std::string_view wordDelimiters)
    : text_(Unescape(findText, "\\")),
      options_(options),
      wordDelimiters_(wordDelimiters),
      matcher_(options.caseCheck ? CaseMode::Exact : CaseMode::Ignore)
{
}

bool SearchPattern::IsAnchored() const
{
    return options_.regExpress && (text_.starts_with('^') || text_.ends_with('$'));
}

std::optional<IndexRange> SearchPattern::First(TextLine line, CharIndex from)
{
    // An index equal to the end is let through, so that an empty match can be found there; one
    // beyond it would make substr throw.
    if (text_.empty() || from > line.End())
        return std::nullopt;
    if (options_.regExpress) {
        if (!matcher_.Match(line.Text(), text_, from.Value()))
            return std::nullopt;
        return RangeAt(matcher_.MatchOffset(), matcher_.MatchLength());
    }

    const std::string_view rest = line.Text().substr(from.Value());
    const std::size_t offset = options_.caseCheck ? rest.find(text_) : FindTextNoCase(rest, text_);
    if (offset == rest.npos)
        return std::nullopt;
    // The offset counts from the given index: for "foo" in "foo bar foo" from 4 it is 4, and the
    // range is 8 to 11.
    const IndexRange range = RangeAt(from.Value() + static_cast<int>(offset), static_cast<int>(text_.size()));
    if (options_.wholeWord && !IsWholeWord(line, range))
        return std::nullopt;
    return range;
}

std::optional<IndexRange> SearchPattern::Last(TextLine line, CharIndex before)
{
    std::optional<IndexRange> last;
    for (const IndexRange candidate : Candidates(line)) {
        if (candidate.start < before)
            last = candidate;
    }
    return last;
}

std::optional<IndexRange> SearchPattern::Nearest(TextLine line)
{
    // The limit is one past the end, because Last wants a start strictly left of it and an empty
    // match may start at the end itself.
    return options_.forward ? First(line, CharIndex{0}) : Last(line, line.End() + 1);
}

std::optional<IndexRange> SearchPattern::Beyond(TextLine line, IndexRange stretch)
{
    if (options_.forward)
        return After(line, stretch);
    // Last would not do here, as it lets a match reach into the stretch; AllBefore takes only
    // those that end by its start.
    const std::vector<IndexRange> matches = AllBefore(line, stretch.start);
    return matches.empty() ? std::nullopt : std::optional(matches.back());
}

std::vector<IndexRange> SearchPattern::AllFrom(TextLine line, IndexRange first)
{
    std::vector<IndexRange> matches;
    if (options_.forward) {
        for (std::optional match = first; match; match = After(line, *match))
            matches.push_back(*match);
    } else {
        matches = AllBefore(line, first.start);
        matches.push_back(first);
    }
    return matches;
}

/// An empty match does not count where the stretch ends.
std::optional<IndexRange> SearchPattern::After(TextLine line, IndexRange stretch)
{
    const std::optional<IndexRange> match = First(line, stretch.end);
    // Skipping it also keeps the walk moving: "x*" in "xa" matches 0 to 1, then the empty match at
    // 1 is passed over for the one at 2, and from 3 there is nothing left.
    return match && match->end == stretch.end ? First(line, stretch.end + 1) : match;
}

/// Of two that overlap, the one further right wins.
std::vector<IndexRange> SearchPattern::AllBefore(TextLine line, CharIndex index)
{
    std::vector<IndexRange> candidates = Candidates(line);
    std::ranges::reverse(candidates);
    std::vector<IndexRange> matches;
    for (const IndexRange candidate : candidates) {
        // For "aa" in "aaaa" and index 4, this takes 2 to 4, rejects 1 to 3 and takes 0 to 2.
        if (candidate.start < index && candidate.end <= index) {
            matches.push_back(candidate);
            index = candidate.start;
        }
    }
    std::ranges::reverse(matches);
    return matches;
}

/// What a backward search chooses from. Occurrences of a plain text may overlap, but the tail of a regular
/// expression's match is not a match of its own.
std::vector<IndexRange> SearchPattern::Candidates(TextLine line)
{
    const bool mayOverlap = !options_.regExpress && !options_.wholeWord;
    std::vector<IndexRange> candidates;
    for (auto match = First(line, CharIndex{0}); match;
         match = mayOverlap ? First(line, match->start + 1) : After(line, *match))
        candidates.push_back(*match);
    return candidates;
}

bool SearchPattern::IsWholeWord(TextLine line, IndexRange range) const
{
    const char next = line.CharAt(range.end);
    return (range.start == 0 || IsBlank(line.CharAt(range.start - 1))) &&
           (range.end == line.End() || IsBlank(next) || wordDelimiters_.find(next) != std::string::npos);
}

std::string ExpandReplacement(std::string_view replaceText, std::string_view matched)
{
    // With "cat" matched, a lone backslash between brackets becomes [cat].
    return Unescape(replaceText, matched);
}

} // namespace jarv
