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

private:
    enum class Context { Plain, Parentheses, Backquotes, SingleQuotes, DoubleQuotes, Comment };

    void Follow(char c);
    void FollowUnquoted(char c);
    Context Current() const { return contexts_.back(); }

    std::string text_;
    std::vector<Context> contexts_{Context::Plain};
    bool escaping_ = false;   ///< The text ends in a backslash that would take the next character.
    bool inVariable_ = false; ///< The text ends in a '$', or in the name after one.
};

/// The word that a command starts with, and what follows it.
struct FirstWord {
    explicit FirstWord(std::string_view command);

    std::string word; ///< Without its quotes.
    std::string rest;
};

} // namespace jarv
