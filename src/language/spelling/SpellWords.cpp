/*
 * Finds the next word to check by taking tokens off the front of a line until one qualifies.
 * Keywords, numbers and symbols are passed whole, but only the opening of a comment or string is,
 * so that the words inside it become tokens in their turn.
 */
#include "language/spelling/SpellWords.h"

#include "language/syntax/ExtensionProfile.h"
#include "text/services/Ascii.h"

namespace jarv {
namespace {

std::size_t AddressPartEnd(std::string_view text, std::size_t from)
{
    while (from < text.size() && (IsWordCharacter(text[from]) || text[from] == '.' || text[from] == '-'))
        ++from;
    return from;
}

/// The length of the e-mail address that the text begins with, or 0.
std::size_t MatchEmailAddress(std::string_view text)
{
    // For "me@ab", at is 2, host is 3 and end is 5, so the result is 5. "a@b" gives 0, since the
    // part after the @ needs at least two characters.
    const std::size_t at = AddressPartEnd(text, 0);
    if (at == 0 || at == text.size() || text[at] != '@')
        return 0;
    const std::size_t host = text.find_first_not_of('@', at);
    if (host == std::string_view::npos || text[host] == '.')
        return 0;
    const std::size_t end = AddressPartEnd(text, host);
    return end - host >= 2 ? end : 0;
}

/// How much of a token holds no words. Of a comment or a string that is only what opens it.
std::size_t LengthToPass(const Token& token, const ExtensionSettings& settings)
{
    switch (token.kind) {
    case TokenKind::String:
        // Just the opening quote; the string's contents are tokenised next.
        return 1;
    case TokenKind::LineComment:
        return settings.lineComment.size();
    case TokenKind::BlockComment:
        return settings.commentStart.size();
    case TokenKind::CommentPart:
        return token.text == settings.commentEnd ? token.text.size() : settings.commentStart.size();
    default:
        return token.text.size();
    }
}

bool IsInternetString(TokenKind kind)
{
    return kind == TokenKind::FtpString || kind == TokenKind::HttpString || kind == TokenKind::MailtoString;
}

} // namespace

// The result is a part of the text passed in, and callers rely on that to work out its position.
std::string_view NextWordToSpell(std::string_view text, const ExtensionProfile& profile, bool html)
{
    while (!text.empty()) {
        const Token token = profile.NextToken(text);
        const bool isWord = token.kind == TokenKind::Word;
        // The tokeniser sees only the first word of an address, so the match is made on the whole
        // remaining text.
        if (const std::size_t address = html && isWord ? MatchEmailAddress(text) : 0)
            text.remove_prefix(address);
        else if (isWord || (!html && IsInternetString(token.kind)))
            return token.text;
        else
            text.remove_prefix(LengthToPass(token, profile.Settings()));
    }
    return {};
}

} // namespace jarv
