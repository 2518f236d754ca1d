/*
 * Reads wrapped 16-bit numbers out of script text and turns node values back into text.
 */
#include "macro/script/ScriptNode.h"

#include "text/services/Ascii.h"

#include <algorithm>
#include <utility>

namespace jarv {

ScriptInt ScriptNumber(std::string_view text)
{
    text = Trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);

    ScriptInt number = 0;
    // Wrapping at each digit keeps the int from overflowing: 32768 becomes -32768, and 70000
    // becomes 4464.
    for (std::size_t i = 0; i < text.size() && IsDigit(text[i]); ++i)
        number = Wrapped(number * 10 + (text[i] - '0'));
    return negative ? Wrapped(-number) : number;
}

std::string ScriptNode::ValueText() const
{
    if (IsText())
        return expandedText.value_or(TextAsWritten());
    if (type == ValueType::Int)
        return std::to_string(value);

    const char character = static_cast<char>(value);
    // A char of 0 gives an empty text, not one that holds a NUL.
    return character ? std::string(1, character) : std::string();
}

void ScriptNode::SetText(std::string newText)
{
    newText.resize(std::min(newText.size(), MaxScriptText));
    text = std::move(newText);
    // An expansion of the old text would otherwise still win in ValueText.
    expandedText.reset();
}

} // namespace jarv
