/*
 * Cuts a line of source text into typed tokens by the settings of one file extension. The
 * constructor turns the settings into lookup tables: trait bits by character, and a sorted keyword
 * list with a mask of lengths by first character. NextToken looks at the front of the text and
 * hands it to ScanSpecial or ScanPlain, which pass strings, block comments and prefixed keywords
 * on to narrower scanners. Tokens are views into the caller's text, so that text must outlive
 * them.
 */
#include "language/syntax/ExtensionProfile.h"

#include "text/services/Ascii.h"

#include <algorithm>

namespace jarv {
namespace {

/// What a character is to the scanner.
enum Trait : unsigned {
    Delimiter = 1,   ///< Never a letter or a digit.
    Special = 2,     ///< White space, or one of the five special characters.
    CommentMark = 4, ///< The first character of one of the three comment strings.
    NumberPart = 8,
};

constexpr std::size_t MaxKeywordLength = ExtensionSettings::MaxKeywordLength;

bool StartsWithMark(std::string_view text, std::string_view mark)
{
    // Text starts with an empty string everywhere, so without the first test a mark that is not
    // set would match at every position.
    return !mark.empty() && text.starts_with(mark);
}

/// A special character that is not set matches nothing.
bool Is(char c, char special)
{
    return c == special && special != '\0';
}

TokenKind KindOfString(std::string_view content)
{
    const auto startsWith = [&](std::string_view scheme) {
        // substr stops at the end of the content, so one that is shorter than the scheme simply
        // compares unequal.
        return EqualsNoCase(content.substr(0, scheme.size()), scheme);
    };
    if (startsWith("http://"))
        return TokenKind::HttpString;
    if (startsWith("ftp://"))
        return TokenKind::FtpString;
    return startsWith("mailto:") ? TokenKind::MailtoString : TokenKind::String;
}

Token ScanPreprocessor(std::string_view text)
{
    // Blanks between the mark and its word belong to the token: "#  define X" gives "#  define".
    // If only blanks follow, wordStart is npos and the whole text is taken.
    const std::size_t wordStart = text.find_first_not_of(" \t", 1);
    return {TokenKind::Preprocessor, text.substr(0, text.find_first_of(" \t", wordStart))};
}

} // namespace

ExtensionProfile::ExtensionProfile(ExtensionSettings settings) : settings_(std::move(settings))
{
    const auto mark = [&](std::string_view characters, Trait trait) {
        for (char c : characters) {
            // A letter or digit among the delimiters would make RunEnd cut words apart at it. NUL
            // stands for a character that is not set.
            if (c != '\0' && !(trait == Delimiter && (IsLetter(c) || IsDigit(c))))
                traits_[static_cast<unsigned char>(c)] |= trait;
        }
    };
    const ExtensionSettings& s = settings_;
    mark(s.delimiters, Delimiter);
    mark(std::string{' ', '\t', s.quote, s.literal, s.preprocessor, s.keywordPrefix, s.keywordPostfix},
         Special);
    // An empty string yields NUL as its first character here, which the lambda skips.
    mark(std::string{s.lineComment[0], s.commentStart[0], s.commentEnd[0]}, CommentMark);
    mark("0123456789.xabcdefXABCDEF", NumberPart);

    for (const std::string& keyword : s.keywords) {
        if (keyword.empty() || keyword.size() > MaxKeywordLength)
            continue;
        keywords_.push_back(s.ignoreCase ? ToLower(keyword) : keyword);
        // "int" sets bit 3 in the entry of 'i'. The highest bit is MaxKeywordLength, 20, which
        // fits the 32 bits.
        keywordLengths_[static_cast<unsigned char>(keywords_.back().front())] |= 1U << keyword.size();
    }
    // IsKeyword searches by halves and needs this order.
    std::ranges::sort(keywords_);
}

Token ExtensionProfile::NextToken(std::string_view text) const
{
    if (text.empty())
        return {TokenKind::End, text};
    // Both scanners take at least one character, so a caller that removes token after token does
    // reach the end.
    return StopsAt(text, 0) ? ScanSpecial(text) : ScanPlain(text);
}

/// Whether white space, a special character or a comment string is there: each ends words and symbols alike.
bool ExtensionProfile::StopsAt(std::string_view text, std::size_t index) const
{
    // The trait spares most characters the string comparisons. The '/' in "a/b" has it, but no
    // comment string begins there, so it stops nothing and stays a delimiter.
    if (!Has(text[index], CommentMark))
        return Has(text[index], Special);
    text.remove_prefix(index);
    return Has(text.front(), Special) || StartsWithMark(text, settings_.lineComment) ||
           StartsWithMark(text, settings_.commentStart) || StartsWithMark(text, settings_.commentEnd);
}

std::size_t ExtensionProfile::RunEnd(std::string_view text, std::size_t from, bool symbols) const
{
    while (from < text.size() && Has(text[from], Delimiter) == symbols && !StopsAt(text, from))
        ++from;
    return from;
}

Token ExtensionProfile::ScanSpecial(std::string_view text) const
{
    const char c = text.front();
    if (c == '\t')
        return {TokenKind::Tab, text.substr(0, 1)};
    if (c == ' ')
        return {TokenKind::Blanks, text.substr(0, text.find_first_not_of(' '))};
    // Tested ahead of comments and quotes, so that the character after a literal one cannot open
    // either. At the end of the text the pair is a single character.
    if (Is(c, settings_.literal))
        return {TokenKind::LiteralPair, text.substr(0, 2)};
    if (StartsWithMark(text, settings_.lineComment))
        return {TokenKind::LineComment, text};
    if (StartsWithMark(text, settings_.commentStart))
        return ScanBlockComment(text);
    if (StartsWithMark(text, settings_.commentEnd))
        return {TokenKind::CommentPart, text.substr(0, settings_.commentEnd.size())};
    if (Is(c, settings_.quote))
        return ScanString(text);
    if (Is(c, settings_.preprocessor))
        return ScanPreprocessor(text);
    // A digit comes here only when the settings give it a special role as well; it still begins a
    // number.
    if (IsDigit(c))
        return ScanPlain(text);
    if (Is(c, settings_.keywordPrefix))
        return ScanPrefixed(text);
    // Only the keyword postfix is left by now, and it counts as a keyword of one character.
    return {TokenKind::Keyword, text.substr(0, 1)};
}

Token ExtensionProfile::ScanPlain(std::string_view text) const
{
    if (IsDigit(text.front())) {
        // Only the trait decides here, not StopsAt. "0x1F" is one number, while "1e+5" becomes
        // "1e", "+" and "5".
        const auto end = std::ranges::find_if(text, [&](char c) { return !Has(c, NumberPart); });
        return {TokenKind::Number, {text.begin(), end}};
    }
    if (Has(text.front(), Delimiter))
        return {TokenKind::Symbols, text.substr(0, RunEnd(text, 1, true))};

    const std::size_t end = RunEnd(text, 1, false);
    const std::string_view word = text.substr(0, end);
    // A listed word followed directly by another special character stays a plain word: with the
    // default settings "if(" begins with a keyword, "if#" does not.
    const bool standsAlone = end == text.size() || IsBlank(text[end]) || Has(text[end], Delimiter);
    return {standsAlone && IsKeyword(word) ? TokenKind::Keyword : TokenKind::Word, word};
}

Token ExtensionProfile::ScanBlockComment(std::string_view text) const
{
    const std::string& closer = settings_.commentEnd;
    const std::size_t at = text.find(closer, settings_.commentStart.size());
    if (closer.empty() || at == std::string_view::npos)
        return {TokenKind::CommentPart, text};
    return {TokenKind::BlockComment, text.substr(0, at + closer.size())};
}

Token ExtensionProfile::ScanString(std::string_view text) const
{
    std::size_t at = 1;
    // The character after a literal one is skipped, so an escaped quote does not end the string.
    // This can carry the index past the end, where substr cuts the token to the text.
    while (at < text.size() && text[at] != settings_.quote)
        at += Is(text[at], settings_.literal) ? 2 : 1;
    return {KindOfString(text.substr(1)), text.substr(0, at + 1)};
}

Token ExtensionProfile::ScanPrefixed(std::string_view text) const
{
    // The longest length goes first, or a keyword that begins another would hide it: with '@' as
    // prefix, "@ifnot" must not be taken for "@if".
    for (std::size_t length = std::min(text.size(), MaxKeywordLength); length > 0; --length) {
        if (IsKeyword(text.substr(0, length)))
            return {TokenKind::Keyword, text.substr(0, length)};
    }
    return {TokenKind::Word, text.substr(0, RunEnd(text, 1, false))};
}

// The word must not be empty, because its first character selects the mask.
bool ExtensionProfile::IsKeyword(std::string_view word) const
{
    // This protects the fixed buffer below and keeps the shift within the mask's 32 bits.
    if (word.size() > MaxKeywordLength)
        return false;
    std::array<char, MaxKeywordLength> lower;
    if (settings_.ignoreCase) {
        std::ranges::transform(word, lower.begin(), [](char c) { return ToLower(c); });
        word = {lower.data(), word.size()};
    }
    return (keywordLengths_[static_cast<unsigned char>(word.front())] >> word.size() & 1) &&
           std::binary_search(keywords_.begin(), keywords_.end(), word);
}

} // namespace jarv
