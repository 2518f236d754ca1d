/*
 * Turns script text into tokens on demand, holding the unread remainder as a shrinking view. Next
 * tries the match functions at the front of that remainder: a match is passed and kept as the
 * current token, and anything else goes to SkipNonToken, which drops a comment, a line end or one
 * character before the next try. The match functions only look, while the scanner's own methods
 * move the remainder together with line and column.
 */
#include "macro/script/ScriptScanner.h"

#include "macro/script/ScriptGrammar.h"
#include "macro/script/ScriptLimit.h"
#include "text/services/Ascii.h"

#include <algorithm>
#include <iostream>
#include <optional>

namespace jarv {
namespace {

constexpr std::size_t MaxMatch = 16384;
constexpr std::size_t MaxSourceLine = 1023;

struct Spelling {
    std::string_view text;
    int code;
};

constexpr Spelling Keywords[] = {
    {"else", TOKEN_ELSE},   {"for", TOKEN_FOR},   {"if", TOKEN_IF},     {"return", TOKEN_RETURN},
    {"while", TOKEN_WHILE}, {"int", TOKEN_INT},   {"char", TOKEN_CHAR}, {"string", TOKEN_CARRAY},
    {"void", TOKEN_VOID},   {"argc", TOKEN_ARGC}, {"argv", TOKEN_ARGV},
};

/// The longer ones come first.
constexpr Spelling Operators[] = {
    {"++", TOKEN_INC_OP},    {"--", TOKEN_DEC_OP},    {"&&", TOKEN_AND_OP},    {"||", TOKEN_OR_OP},
    {"<=", TOKEN_LE_OP},     {">=", TOKEN_GE_OP},     {"==", TOKEN_EQ_OP},     {"!=", TOKEN_NE_OP},
    {"+=", TOKEN_ASSIGN_OP}, {"-=", TOKEN_ASSIGN_OP}, {"/=", TOKEN_ASSIGN_OP}, {"%=", TOKEN_ASSIGN_OP},
    {"=", TOKEN_ASSIGN_OP},  {"*", TOKEN_MUL_OP},     {"/", TOKEN_DIV_OP},     {"%", TOKEN_MOD_OP},
    {"+", TOKEN_PLUS_OP},    {"-", TOKEN_MINUS_OP},   {"&", TOKEN_AND_BITS},   {"|", TOKEN_OR_BITS},
    {"^", TOKEN_XOR_BITS},   {"<", TOKEN_LT_OP},      {">", TOKEN_GT_OP},
};

/// Each is its own token code.
constexpr std::string_view Punctuation = "!(){}[];,";

void CheckMatchLength(std::size_t length)
{
    // Exactly 16384 characters still pass.
    if (length <= MaxMatch)
        return;
    constexpr std::string_view Overflow = "fatal error - scanner input buffer overflow";
    std::cerr << Overflow << '\n';
    throw ScriptLimit{Overflow};
}

std::string_view LeadingRun(std::string_view text, bool (*belongs)(char))
{
    // Callers have tested the first character, so the run is not empty and Next moves on.
    const std::string_view run(text.begin(), std::ranges::find_if_not(text, belongs));
    CheckMatchLength(run.size());
    return run;
}

ScriptToken MatchNumber(std::string_view text)
{
    const std::string_view digits = LeadingRun(text, IsDigit);
    return {TOKEN_NUMBER, digits, ScriptNumber(digits)};
}

ScriptToken MatchWord(std::string_view text)
{
    const std::string_view word = LeadingRun(text, IsWordCharacter);
    // The whole word is compared, so format is a name although it starts with for.
    const auto keyword = std::ranges::find(Keywords, word, &Spelling::text);
    return {keyword == std::end(Keywords) ? TOKEN_NAME : keyword->code, word};
}

std::optional<ScriptToken> MatchCharacter(std::string_view text)
{
    // There are no escapes: exactly one character stands between the quotes, and it may not be a
    // line end.
    if (text.size() < 3 || text[1] == '\n' || text[2] != '\'')
        return std::nullopt;
    return ScriptToken{TOKEN_ONE_CHAR, text.substr(0, 3), static_cast<unsigned char>(text[1])};
}

/// Without a closing quote, the string runs to the last line end that it can reach.
std::optional<ScriptToken> MatchString(std::string_view text)
{
    std::optional<ScriptToken> unterminated;
    for (std::size_t i = 1; i < text.size(); ++i) {
        CheckMatchLength(i + 1);
        if (text[i] == '"')
            return ScriptToken{TOKEN_STRING, text.substr(0, i + 1)};
        // Only a fallback, replaced at each later line end. A closing quote found further on still
        // wins and gives a string that spans lines.
        if (text[i] == '\n')
            unterminated = {.code = TOKEN_STRING, .text = text.substr(0, i + 1), .unterminated = true};
        // Steps over the character behind a backslash, so an escaped quote does not close the
        // string. A backslash right before a line end stops the search; if no earlier line end was
        // met, nothing matches and Next skips just the opening quote.
        if (text[i] == '\\' && text.substr(++i).starts_with('\n'))
            break;
    }
    return unterminated;
}

std::optional<ScriptToken> MatchOperator(std::string_view text)
{
    // The first match wins, so += must be tried before +. The value is the first character: '+'
    // for +=, '=' for a plain =.
    for (const auto& [spelling, code] : Operators)
        if (text.starts_with(spelling))
            return ScriptToken{code, spelling, spelling.front()};
    if (Punctuation.find(text.front()) != std::string_view::npos)
        return ScriptToken{text.front(), text.substr(0, 1)};
    return std::nullopt;
}

std::optional<ScriptToken> MatchToken(std::string_view text)
{
    // Tested first, as the slash would otherwise match as a division.
    if (text.starts_with("/*") || text.starts_with("//"))
        return std::nullopt;
    if (IsDigit(text.front()))
        return MatchNumber(text);
    if (IsWordCharacter(text.front()))
        return MatchWord(text);
    if (text.front() == '\'')
        return MatchCharacter(text);
    if (text.front() == '"')
        return MatchString(text);
    return MatchOperator(text);
}

} // namespace

ScriptScanner::ScriptScanner(std::string_view source) : rest_(source)
{
    SaveSourceLine();
}

const ScriptToken& ScriptScanner::Next()
{
    while (!rest_.empty()) {
        if (const auto token = MatchToken(rest_)) {
            // Passed before it is returned, so Column already includes the token.
            Advance(token->text.size());
            return token_ = *token;
        }
        SkipNonToken();
    }
    return token_ = {};
}

void ScriptScanner::SkipNonToken()
{
    if (rest_.starts_with("/*")) {
        SkipBlockComment();
    } else if (rest_.starts_with("//")) {
        SkipLineComment();
    } else if (rest_.starts_with('\n')) {
        // Must go first, so that the check and the saved line both see the line that follows.
        StartLine();
        CheckMatchLength(1 + std::min(rest_.find('\n'), rest_.size()));
        SaveSourceLine();
    } else {
        Advance(1);
    }
}

/// Its stars and its closing slash take no column.
void ScriptScanner::SkipBlockComment()
{
    Advance(2);
    while (!rest_.starts_with("*/")) {
        if (rest_.starts_with('*'))
            rest_.remove_prefix(1);
        else if (!PassCommentCharacter())
            return;
    }
    rest_.remove_prefix(2);
}

void ScriptScanner::SkipLineComment()
{
    const int line = line_;
    // Passing the line end raises line_, which ends the loop.
    while (line_ == line && PassCommentCharacter()) {
    }
}

bool ScriptScanner::PassCommentCharacter()
{
    if (rest_.empty() || rest_.front() == '\0')
        return false;
    if (rest_.front() == '\n')
        StartLine();
    else
        Advance(1);
    return true;
}

void ScriptScanner::Advance(std::size_t count)
{
    // The count must not exceed what is left in the view.
    rest_.remove_prefix(count);
    column_ += static_cast<int>(count);
}

void ScriptScanner::StartLine()
{
    rest_.remove_prefix(1);
    ++line_;
    column_ = 0;
}

void ScriptScanner::SaveSourceLine()
{
    sourceLine_ = rest_.substr(0, std::min(rest_.find('\n'), MaxSourceLine));
}

} // namespace jarv
