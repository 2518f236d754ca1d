#include "macro/script/ScriptFormat.h"

#include "macro/script/ScriptNode.h"
#include "text/services/Ascii.h"

#include <algorithm>
#include <optional>

namespace jarv {
namespace {

/// Each character after a '%' becomes 's', so that every value is taken as a text. A backslash keeps the
/// character after it from being looked at: a '%' that follows one starts a conversion of its own.
std::string WithTextConversions(std::string format)
{
    for (std::size_t i = 0; i + 1 < format.size(); ++i) {
        if (format[i] == '\\')
            ++i;
        else if (format[i] == '%')
            format[++i] = 's';
    }
    return format;
}

bool IsFlag(char character)
{
    return std::string_view("-+ #0").find(character) != std::string_view::npos;
}

/// The digits at the start of the text, taken off it. Past the longest text there is nothing to tell apart.
std::optional<std::size_t> TakeNumber(std::string_view& text)
{
    std::optional<std::size_t> number;
    while (!text.empty() && IsDigit(text.front())) {
        number =
            std::min(number.value_or(0) * 10 + static_cast<std::size_t>(text.front() - '0'), MaxScriptText);
        text.remove_prefix(1);
    }
    return number;
}

/// A conversion, from its '%': flags, width, precision and a letter. Every value is a text, so whatever
/// the letter, the value is cut to the precision and filled out with blanks to the width. One that
/// ends in no letter is kept as written.
class Conversion {
public:
    /// Takes the conversion off the front of the text.
    explicit Conversion(std::string_view& text)
    {
        const std::string_view start = text;
        text.remove_prefix(1);
        while (!text.empty() && IsFlag(text.front())) {
            leftAligned_ = leftAligned_ || text.front() == '-';
            text.remove_prefix(1);
        }
        width_ = TakeNumber(text).value_or(0);
        if (text.starts_with('.')) {
            text.remove_prefix(1);
            precision_ = TakeNumber(text).value_or(0);
        }
        while (text.starts_with('h') || text.starts_with('l'))
            text.remove_prefix(1);
        if (text.starts_with('%'))
            kind_ = Kind::Percent;
        else if (!text.empty() && IsLetter(text.front()))
            kind_ = Kind::Value;
        if (kind_ != Kind::AsWritten)
            text.remove_prefix(1);
        written_ = start.substr(0, start.size() - text.size());
    }

    bool TakesValue() const { return kind_ == Kind::Value; }

    std::string Text(std::string_view value) const
    {
        if (kind_ == Kind::Percent)
            return "%";
        if (kind_ == Kind::AsWritten)
            return std::string(written_);
        std::string text(value.substr(0, precision_));
        const std::size_t fill = width_ > text.size() ? width_ - text.size() : 0;
        text.insert(leftAligned_ ? text.size() : 0, fill, ' ');
        return text;
    }

private:
    enum class Kind { Value, Percent, AsWritten };

    Kind kind_ = Kind::AsWritten;
    bool leftAligned_ = false;
    std::size_t width_ = 0;
    std::size_t precision_ = std::string_view::npos;
    std::string_view written_;
};

} // namespace

std::string FormatScriptTexts(std::string_view format, std::span<const std::string> values)
{
    const std::string rewritten = WithTextConversions(std::string(format));
    std::string_view rest = rewritten;
    std::string result;
    while (!rest.empty() && result.size() < MaxScriptText) {
        const std::size_t plain = std::min(rest.find('%'), rest.size());
        result += rest.substr(0, plain);
        rest.remove_prefix(plain);
        if (rest.empty())
            break;
        const Conversion conversion(rest);
        std::string_view value;
        if (conversion.TakesValue() && !values.empty()) {
            value = values.front();
            values = values.subspan(1);
        }
        result += conversion.Text(value);
    }
    return result.substr(0, MaxScriptText);
}

} // namespace jarv
