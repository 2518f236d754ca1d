#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace jarv {

/// A part of a line: the offset of its first character and of the one after its last.
struct LinePart {
    std::size_t start;
    std::size_t end;

    bool Overlaps(LinePart other) const { return other.start < end && start < other.end; }
    bool operator==(const LinePart&) const = default;
};

/// Every place where the finder finds the text in the line, those that overlap too. The finder gives the
/// offset of the text in a part of the line, or npos.
template <typename Find>
std::vector<LinePart> Occurrences(std::string_view line, std::string_view text, Find find)
{
    std::vector<LinePart> places;
    for (std::size_t from = 0, found; (found = find(line.substr(from), text)) != std::string_view::npos;
         from += found + 1)
        places.push_back({from + found, from + found + text.size()});
    return places;
}

/// Where the word stands on its own in the line, ignoring case: not joined to the rest of a name without
/// blanks, an option or an identifier, and followed by something.
std::vector<LinePart> StandingWords(std::string_view line, std::string_view word);

/// What stands in quotes, the quotes included. A quote that opens follows no letter and one that closes is
/// followed by none, so that an apostrophe, as in "can't", is neither; a quote that is never closed is no
/// quote.
std::vector<LinePart> QuotedParts(std::string_view line);

} // namespace jarv
