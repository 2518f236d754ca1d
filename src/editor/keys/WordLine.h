#pragma once

#include "editor/keys/KeyStroke.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace jarv {

/// A line of a keymap text or of prefix.dat, as its words. It points into the text.
class WordLine {
public:
    /// The lines of a text that are not blank.
    static std::vector<WordLine> ReadAll(std::string_view text);

    /// Empty beyond the last.
    std::string_view Word(std::size_t index) const;
    std::optional<std::uint16_t> Number(std::size_t index) const;
    /// A key code and, in the next word, its modifiers.
    std::optional<KeyStroke> Stroke(std::size_t index) const;

private:
    std::vector<std::string_view> words_;
};

} // namespace jarv
