/*
 * Compares, searches, trims and splits byte strings, folding the case of ASCII letters only. Trim,
 * TrimRight and Split return views into the caller's text, which must outlive them.
 */
#include "text/services/Ascii.h"

#include <algorithm>
#include <limits>

namespace jarv {
namespace {

// Unsigned, so that bytes above 127 sort after the ASCII characters even where char is signed.
constexpr auto Folded = [](char c) { return static_cast<unsigned char>(ToLower(c)); };

std::string_view TrimLeft(std::string_view text)
{
    return {std::ranges::find_if_not(text, IsBlank), text.end()};
}

} // namespace

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = ToLower(c);
    return lower;
}

std::string ToUpper(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = ToUpper(c);
    return upper;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, Folded, Folded);
}

bool LessNoCase(std::string_view a, std::string_view b)
{
    return std::ranges::lexicographical_compare(a, b, {}, Folded, Folded);
}

std::size_t FindTextNoCase(std::string_view haystack, std::string_view needle)
{
    if (needle.empty() || needle.size() > haystack.size())
        return haystack.npos;

    // The two cases of a letter differ in one bit, so both ends of a candidate are screened without a branch.
    constexpr char CaseBit = 'a' ^ 'A';
    const std::size_t last = needle.size() - 1;
    for (std::size_t start = 0; start + last < haystack.size(); ++start) {
        // 'k' and 'K' differ in the case bit alone and pass, but so do '@' and '`'. That is why
        // EqualsNoCase has the last word.
        const int difference = (haystack[start] ^ needle.front()) | (haystack[start + last] ^ needle.back());
        if ((difference & ~CaseBit) == 0 && EqualsNoCase(haystack.substr(start, needle.size()), needle))
            return start;
    }
    return haystack.npos;
}

std::string_view TrimRight(std::string_view text)
{
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view Trim(std::string_view text)
{
    return TrimRight(TrimLeft(text));
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> pieces;
    // There is one piece more than there are separators: "a::b" split at ":" gives "a", "" and
    // "b", and an empty text gives one empty piece.
    for (;;) {
        const std::size_t end = text.find_first_of(separators);
        pieces.push_back(text.substr(0, end));
        if (end == text.npos)
            return pieces;
        text.remove_prefix(end + 1);
    }
}

int LeadingNumber(std::string_view text)
{
    text = TrimLeft(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);

    // Cut back to the largest int after each digit, so the next step cannot overflow a long long.
    // The sign comes last, which makes the lowest result -2147483647.
    long long number = 0;
    for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1))
        number = std::min<long long>(number * 10 + (text.front() - '0'), std::numeric_limits<int>::max());
    return static_cast<int>(negative ? -number : number);
}

} // namespace jarv
