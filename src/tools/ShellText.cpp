/*
 * Builds a shell command from text and from values, escaping each value to suit the quotes,
 * comment or substitution it lands in. Append passes each character to Follow, which keeps a stack
 * of the contexts that are open; Literal reads that state to choose the escaping. A command in
 * backquotes is followed by a nested ShellText until its closing backquote. Beside text_, shown_
 * collects the same pieces without the escaping. FirstWord stands apart and only splits a command.
 */
#include "tools/ShellText.h"

#include "text/services/Ascii.h"

#include <algorithm>
#include <utility>

namespace jarv {
namespace {

bool IsOneOf(char c, std::string_view characters)
{
    return characters.find(c) != std::string_view::npos;
}

bool IsHarmless(char c)
{
    // The cast matters where char is signed, as bytes above 127 would be negative there.
    return IsWordCharacter(c) || IsOneOf(c, "./-+:%") || static_cast<unsigned char>(c) > 127;
}

/// Backslashes serve better than quotes here: they also hold inside "$((…))" and "${…}". The empty quotes
/// after a line feed keep the command processor from taking what follows for the quoted name of a batch file.
std::string Escaped(std::string_view value)
{
    std::string text;
    for (const char c : value) {
        // The shell drops a backslash together with the line feed after it, so a line feed needs
        // quotes instead. A zero byte is left out altogether.
        if (c == '\n')
            text += "'\n'''";
        else if (IsHarmless(c))
            text += c;
        else if (c != '\0')
            text += {'\\', c};
    }
    return text;
}

/// Between backquotes the shell takes a backslash off each special character before it reads the command.
/// Other backslashes stay single, or bash would expand the braces after them.
std::string EscapedForBackquotes(std::string_view text, std::string_view special)
{
    std::string escaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash before a blank stays single, while \$ becomes \\\$. One at the very end is
        // doubled, as what will follow it is not known here.
        const bool staysSingle = text[i] == '\\' && i + 1 < text.size() && !IsOneOf(text[i + 1], special);
        if (IsOneOf(text[i], special) && !staysSingle)
            escaped += '\\';
        escaped += text[i];
    }
    return escaped;
}

/// Whether the text ends in that word, in a place where a command starts.
bool EndsWithKeyword(std::string_view text, std::string_view word)
{
    if (!text.ends_with(word))
        return false;
    const std::string_view before = TrimRight(text.substr(0, text.size() - word.size()));
    // The word counts in "; case" but not in "echo case" or "showcase".
    return before.empty() || IsOneOf(before.back(), "\n;&|({");
}

} // namespace

ShellText& ShellText::AddText(std::string_view text)
{
    Append(text);
    shown_ += text;
    return *this;
}

ShellText& ShellText::AddValue(std::string_view value)
{
    // A backslash left open would act on the value's first character, so it is completed to a
    // literal one. In backquotes this may take three more: the inner command must get two, and
    // each of those is written as two.
    while (IsEscaping())
        Append("\\");
    Append(Literal(value));
    shown_ += value;
    // Comes after Append, which clears the flag. An empty value would pass all_of although it adds
    // no digit, so it leaves the flag alone.
    if (!value.empty())
        afterNumber_ = std::ranges::all_of(value, IsDigit) && MayRedirect();
    return *this;
}

std::string ShellText::Literal(std::string_view value) const
{
    // The inner command escapes the value for its own context first; the second escaping is what
    // the shell takes off again.
    if (!backquoted_.empty())
        return EscapedForBackquotes(backquoted_.front().Literal(value), SpecialInBackquotes());
    // A line feed in the value would end the comment and let the rest run as a command.
    if (Current() == Context::Comment)
        return {};

    const std::string text = Escaped(value);
    if (text == value && !inVariable_)
        return text;
    if (Current() == Context::SingleQuotes)
        return '\'' + text + '\'';
    if (Current() == Context::DoubleQuotes)
        return '"' + text + '"';
    // After "$HOME" the value x would be read as part of the name, so it becomes $HOME''x.
    return inVariable_ ? "''" + text : text;
}

std::string_view ShellText::SpecialInBackquotes() const
{
    return Current() == Context::DoubleQuotes ? "\\`$\"" : "\\`$";
}

bool ShellText::IsEscaping() const
{
    return escaping_ || (!backquoted_.empty() && backquoted_.front().IsEscaping());
}

bool ShellText::MayRedirect() const
{
    if (!backquoted_.empty())
        return backquoted_.front().MayRedirect();
    // In quotes, the empty quotes that Append adds would become part of the text, and in
    // arithmetic "<" compares. The whole stack is searched, as parentheses may be open inside the
    // arithmetic.
    return Current() != Context::SingleQuotes && Current() != Context::DoubleQuotes &&
           std::ranges::count(contexts_, Context::Arithmetic) == 0;
}

void ShellText::Append(std::string_view text)
{
    for (const char c : text) {
        // "12>file" would redirect descriptor 12.
        if (std::exchange(afterNumber_, false) && IsOneOf(c, "<>"))
            Append("''");
        // Must come before c is added, since Follow looks at the end of text_ for what stands
        // before c.
        Follow(c);
        text_ += c;
    }
}

void ShellText::Follow(char c)
{
    if (!backquoted_.empty())
        return FollowBackquoted(c);
    if (Current() == Context::SingleQuotes || Current() == Context::Comment) {
        if (c == (Current() == Context::Comment ? '\n' : '\''))
            contexts_.pop_back();
        // A closing quote leaves the word open, so the # in 'a'#b starts no comment.
        inWord_ = c != '\n';
        return;
    }
    if (std::exchange(escaping_, false))
        return;

    // Worked out before inVariable_ changes, as the "(" itself ends the variable. The "$" must
    // come directly before it, so "$x(" does not count.
    const bool opensSubstitution = c == '(' && inVariable_ && text_.back() == '$';
    const bool startsWord = !std::exchange(inWord_, !IsOneOf(c, " \t\n;&|(<>"));
    inVariable_ = c == '$' || (inVariable_ && IsWordCharacter(c));
    if (c == '\\')
        escaping_ = true;
    else if (opensSubstitution)
        contexts_.push_back(Context::Substitution);
    else if (c == '`')
        backquoted_.emplace_back();
    else if (Current() != Context::DoubleQuotes)
        FollowUnquoted(c, startsWord);
    else if (c == '"')
        contexts_.pop_back();
}

// The keywords are checked before c is handled. In "$(case $x in a) b;; esac)" the first ")" finds
// Case on top and closes nothing; the last one ends "esac", which removes Case, and then closes
// the substitution.
void ShellText::FollowUnquoted(char c, bool startsWord)
{
    // The ')' after a pattern closes nothing.
    if (IsBlank(c) && EndsWithKeyword(text_, "case"))
        contexts_.push_back(Context::Case);
    else if (!IsWordCharacter(c) && Current() == Context::Case && EndsWithKeyword(text_, "esac"))
        contexts_.pop_back();

    if (c == '\'') {
        contexts_.push_back(Context::SingleQuotes);
    } else if (c == '"') {
        contexts_.push_back(Context::DoubleQuotes);
    } else if (c == '#' && startsWord) {
        contexts_.push_back(Context::Comment);
    } else if (c == '(') {
        // The first "(" of "$((" has already opened a Substitution, so the two that close it take
        // off one context each.
        contexts_.push_back(text_.ends_with("$(") ? Context::Arithmetic : Context::Parentheses);
    } else if (c == ')' && Current() != Context::Plain && Current() != Context::Case) {
        // A word goes on after "$(…)", so a # right behind it starts no comment, while after other
        // parentheses it does.
        inWord_ = Current() == Context::Substitution;
        contexts_.pop_back();
    }
}

void ShellText::FollowBackquoted(char c)
{
    ShellText& command = backquoted_.front();
    if (std::exchange(escaping_, false)) {
        // The backslash was held back until now: \$ reaches the inner command as $ alone, but \n
        // as both characters. An escaped backquote thus opens a further command inside the inner
        // one.
        if (!IsOneOf(c, SpecialInBackquotes()))
            command.AddText("\\");
        command.AddText({&c, 1});
    } else if (c == '\\') {
        escaping_ = true;
    } else if (c == '`') {
        backquoted_.clear();
    } else {
        command.AddText({&c, 1});
    }
}

FirstWord::FirstWord(std::string_view command)
{
    command = Trim(command);
    char quote = 0;
    std::size_t i = 0;
    // "my prog" -x gives the word my prog and the rest -x. Inside quotes a backslash is an
    // ordinary character, and a quote that is never closed takes everything up to the end.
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
