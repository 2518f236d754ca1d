#include "tools/LineParts.h"

#include "text/services/Ascii.h"

#include <optional>
#include <utility>

namespace jarv {
namespace {

constexpr std::size_t npos = std::string_view::npos;

/// Around a name, such as that of a file or a variable. gcc writes the curved ones of UTF-8.
constexpr std::pair<std::string_view, std::string_view> Quotes[] = {
    {"'", "'"}, {"`", "'"}, {"\"", "\""}, {"\xE2\x80\x98", "\xE2\x80\x99"}, {"\xE2\x80\x9C", "\xE2\x80\x9D"}};

bool IsOneOf(char c, std::string_view characters)
{
    return characters.find(c) != npos;
}

bool StandsAsWord(std::string_view before, std::string_view after)
{
    if (after.empty())
        return false;
    const bool joinsBefore =
        !before.empty() && (IsWordCharacter(before.back()) || IsOneOf(before.back(), "-./\\"));
    const bool startsExtension = after[0] == '.' && after.size() > 1 && IsWordCharacter(after[1]);
    const bool joinsAfter = IsWordCharacter(after[0]) || IsOneOf(after[0], "-/\\=") || startsExtension;
    return !joinsBefore && !joinsAfter;
}

/// The end of the quote that closes one opened before `from`.
std::optional<std::size_t> ClosingQuote(std::string_view line, std::size_t from, std::string_view quote)
{
    for (std::size_t found; (found = line.find(quote, from)) != npos; from = found + 1) {
        const std::size_t end = found + quote.size();
        if (end == line.size() || !IsWordCharacter(line[end]))
            return end;
    }
    return std::nullopt;
}

/// The end of the quoted part that starts at the offset, if one does.
std::optional<std::size_t> QuotedPartFrom(std::string_view line, std::size_t start)
{
    if (start > 0 && IsWordCharacter(line[start - 1]))
        return std::nullopt;
    for (const auto& [opening, closing] : Quotes) {
        if (line.substr(start).starts_with(opening)) {
            if (const auto end = ClosingQuote(line, start + opening.size(), closing))
                return end;
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<LinePart> StandingWords(std::string_view line, std::string_view word)
{
    std::vector<LinePart> words = Occurrences(line, word, FindTextNoCase);
    std::erase_if(words, [&](LinePart place) {
        return !StandsAsWord(line.substr(0, place.start), line.substr(place.end));
    });
    return words;
}

std::vector<LinePart> QuotedParts(std::string_view line)
{
    std::vector<LinePart> parts;
    for (std::size_t start = 0; start < line.size();) {
        const auto end = QuotedPartFrom(line, start);
        if (end)
            parts.push_back({start, *end});
        start = end.value_or(start + 1);
    }
    return parts;
}

} // namespace jarv
