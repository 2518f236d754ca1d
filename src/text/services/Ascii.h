#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

// Character tests and small string helpers. Only the 26 unaccented letters have a case, whatever the locale.

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr bool IsLower(char c)
{
    return c >= 'a' && c <= 'z';
}

constexpr bool IsUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

constexpr bool IsLetter(char c)
{
    return IsLower(c) || IsUpper(c);
}

/// A letter, a digit or '_'.
constexpr bool IsWordCharacter(char c)
{
    return IsLetter(c) || IsDigit(c) || c == '_';
}

/// A blank or a tab.
constexpr bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

constexpr char ToLower(char c)
{
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char ToUpper(char c)
{
    return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

bool EqualsNoCase(std::string_view a, std::string_view b);
bool LessNoCase(std::string_view a, std::string_view b);

/// The offset of the first occurrence, or npos. An empty needle is found nowhere.
std::size_t FindTextNoCase(std::string_view haystack, std::string_view needle);

/// Without the blanks at its end.
std::string_view TrimRight(std::string_view text);
/// Without the blanks at either end.
std::string_view Trim(std::string_view text);

/// The pieces between any of the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

/// The number that the text starts with, after any blanks; 0 when there is none. It saturates.
int LeadingNumber(std::string_view text);

} // namespace jarv
