#pragma once

#include "macro/script/ScriptNode.h"

#include <cstddef>
#include <string_view>

namespace jarv {

struct ScriptToken {
    int code = 0; ///< One of the grammar's; 0 at the end of the input.
    std::string_view text;
    ScriptInt value = 0;       ///< Of a number or a character; the operator of an assignment.
    bool unterminated = false; ///< A string that a line end closed in place of a quote.
};

/// Cuts the text of a script into tokens. Characters that start no token are skipped.
class ScriptScanner {
public:
    /// Lines end in LF. The text must outlive the scanner and its tokens.
    explicit ScriptScanner(std::string_view source);

    /// Throws `ScriptLimit` on a line or a token that is too long.
    const ScriptToken& Next();
    const ScriptToken& Current() const { return token_; }

    /// Counted from 1. Line ends inside a string do not count.
    int Line() const { return line_; }
    /// The characters passed on this line, those of the current token included.
    int Column() const { return column_; }
    /// The line for an error listing. Line ends inside a string or a comment leave it as it is.
    std::string_view SourceLine() const { return sourceLine_; }

private:
    void SkipNonToken();
    void SkipBlockComment();
    void SkipLineComment();
    /// Passes one character of a comment; false at the NUL or the end of the input that ends any comment.
    bool PassCommentCharacter();
    void Advance(std::size_t count);
    void StartLine();
    void SaveSourceLine();

    std::string_view rest_;
    std::string_view sourceLine_;
    ScriptToken token_;
    int line_ = 1;
    int column_ = 0;
};

} // namespace jarv
