#pragma once

#include <cstdint>
#include <string_view>

namespace jarv {

enum class TokenKind : std::uint8_t {
    CommentPart = 1, ///< A block comment that does not close on its line, or a closer on its own.
    Word = 2,
    Keyword = 3,
    Number = 6,
    Preprocessor = 7,
    String = 8,
    Symbols = 9,
    End = 100,
    Blanks = 101,
    Tab = 102,
    LiteralPair = 103,
    LineComment = 104,
    BlockComment = 105,
    FtpString = 106,
    HttpString = 107,
    MailtoString = 108,
};

/// A piece of the scanned text. Only `End` is empty.
struct Token {
    TokenKind kind = TokenKind::End;
    std::string_view text;
};

} // namespace jarv
