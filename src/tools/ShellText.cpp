#include "tools/ShellText.h"

#include "text/services/Ascii.h"

#include <algorithm>

namespace jarv {
namespace {

bool IsOneOf(char c, std::string_view characters)
{
    return characters.find(c) != std::string_view::npos;
}

bool IsHarmless(char c)
{
    return IsWordCharacter(c) || IsOneOf(c, "./-+:%") || static_cast<unsigned char>(c) > 127;
}

/// Backslashes serve better than quotes here: they also hold inside "$((…))" and "${…}".
std::string Escaped(std::string_view value)
{
    std::string text;
    for (const char c : value) {
        if (c == '\n')
            text += "'\n'";
        else if (IsHarmless(c))
            text += c;
        else if (c != '\0')
            text += {'\\', c};
    }
    return text;
}

/// The shell takes one layer of backslashes off the text between backquotes before it reads it.
std::string EscapedForBackquotes(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        if (IsOneOf(c, "\\`"))
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

} // namespace

ShellText& ShellText::AddText(std::string_view text)
{
    for (const char c : text) {
        Follow(c);
        text_ += c;
    }
    return *this;
}

ShellText& ShellText::AddValue(std::string_view value)
{
    if (Current() == Context::Comment)
        return *this;

    std::string text = Escaped(value);
    const bool quoted = Current() == Context::SingleQuotes || Current() == Context::DoubleQuotes;
    if (quoted && (text != value || inVariable_)) {
        const char quote = Current() == Context::SingleQuotes ? '\'' : '"';
        text = quote + text + quote;
    } else if (inVariable_) {
        text.insert(0, "''");
    }
    if (escaping_) {
        text_.pop_back();
        text.insert(0, "\\\\");
    }
    if (std::ranges::count(contexts_, Context::Backquotes) > 0)
        text = EscapedForBackquotes(text);

    text_ += text;
    escaping_ = inVariable_ = false;
    return *this;
}

void ShellText::Follow(char c)
{
    if (Current() == Context::SingleQuotes || Current() == Context::Comment) {
        if (c == (Current() == Context::Comment ? '\n' : '\''))
            contexts_.pop_back();
        return;
    }
    if (escaping_) {
        escaping_ = false;
        return;
    }

    const bool opensSubstitution = c == '(' && inVariable_ && text_.back() == '$';
    inVariable_ = c == '$' || (inVariable_ && IsWordCharacter(c));
    if (c == '\\')
        escaping_ = true;
    else if (opensSubstitution)
        contexts_.push_back(Context::Parentheses);
    else if ((c == '`' && Current() == Context::Backquotes) ||
             (c == '"' && Current() == Context::DoubleQuotes))
        contexts_.pop_back();
    else if (c == '`')
        contexts_.push_back(Context::Backquotes);
    else if (Current() != Context::DoubleQuotes)
        FollowUnquoted(c);
}

void ShellText::FollowUnquoted(char c)
{
    const bool startsWord = text_.empty() || (IsOneOf(text_.back(), " \t\n;&|(") && !text_.ends_with("\\ "));
    if (c == '\'')
        contexts_.push_back(Context::SingleQuotes);
    else if (c == '"')
        contexts_.push_back(Context::DoubleQuotes);
    else if (c == '(')
        contexts_.push_back(Context::Parentheses);
    else if (c == ')' && Current() == Context::Parentheses)
        contexts_.pop_back();
    else if (c == '#' && startsWord)
        contexts_.push_back(Context::Comment);
}

FirstWord::FirstWord(std::string_view command)
{
    command = Trim(command);
    char quote = 0;
    std::size_t i = 0;
    for (; i < command.size() && (quote || !IsBlank(command[i])); ++i) {
        const char c = command[i];
        if (quote && c == quote)
            quote = 0;
        else if (!quote && IsOneOf(c, "'\""))
            quote = c;
        else if (!quote && c == '\\' && i + 1 < command.size())
            word += command[++i];
        else
            word += c;
    }
    rest = Trim(command.substr(i));
}

} // namespace jarv
