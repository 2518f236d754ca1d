/*
 * Splits a text into lines of words and reads numbers and key strokes from them by position; the
 * words are views, so the text must outlive the lines.
 */
#include "editor/keys/WordLine.h"

#include "text/services/Ascii.h"

#include <charconv>

namespace jarv {

std::vector<WordLine> WordLine::ReadAll(std::string_view text)
{
    std::vector<WordLine> lines;
    for (const std::string_view content : Split(text, "\r\n")) {
        WordLine line;
        line.words_ = Split(content, " \t");
        // Empty pieces have to go, or they would take up an index and shift the words after them.
        std::erase(line.words_, std::string_view());
        if (!line.words_.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

std::string_view WordLine::Word(std::size_t index) const
{
    return index < words_.size() ? words_[index] : std::string_view();
}

std::optional<std::uint16_t> WordLine::Number(std::size_t index) const
{
    const std::string_view word = Word(index);
    std::uint16_t number = 0;
    // A missing word is empty and so fails here, as does 65536, which does not fit 16 bits.
    if (std::from_chars(word.data(), word.data() + word.size(), number).ec != std::errc())
        return std::nullopt;
    return number;
}

std::optional<KeyStroke> WordLine::Stroke(std::size_t index) const
{
    const auto key = Number(index);
    const auto modifiers = Number(index + 1);
    if (!key || !modifiers)
        return std::nullopt;
    return KeyStroke{Key{*key}, Modifiers{*modifiers}};
}

} // namespace jarv
