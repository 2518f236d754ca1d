#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jarv {

/// Builds a command for the shell out of what the user wrote, which stays shell text, and of values, which
/// reach the program as they are whatever quotes stand around them.
class ShellText {
public:
    ShellText& AddText(std::string_view text);
    ShellText& AddValue(std::string_view value);
    const std::string& Text() const { return text_; }
    /// As the user reads it: what they wrote, and each value as it is.
    const std::string& Shown() const { return shown_; }

private:
    enum class Context {
        Plain,
        Parentheses,
        Substitution,
        Arithmetic,
        Case,
        SingleQuotes,
        DoubleQuotes,
        Comment
    };

    /// What stands for the value at the end of the text.
    std::string Literal(std::string_view value) const;
    std::string_view SpecialInBackquotes() const;
    bool IsEscaping() const;
    bool MayRedirect() const;
    Context Current() const { return contexts_.back(); }

    void Append(std::string_view text);
    void Follow(char c);
    void FollowUnquoted(char c, bool startsWord);
    void FollowBackquoted(char c);

    std::string text_;
    std::string shown_;
    std::vector<Context> contexts_{Context::Plain};
    /// While a backquote is open, one element: the command after it, as the shell will read it.
    std::vector<ShellText> backquoted_;
    bool escaping_ = false;    ///< The text ends in a backslash that would take the next character.
    bool inVariable_ = false;  ///< The text ends in a '$', or in the name after one.
    bool inWord_ = false;      ///< A '#' would not start a comment.
    bool afterNumber_ = false; ///< The text ends in a value that is all digits.
};

/// The word that a command starts with, and what follows it.
struct FirstWord {
    explicit FirstWord(std::string_view command);

    std::string word; ///< Without its quotes.
    std::string rest;
};

} // namespace jarv
