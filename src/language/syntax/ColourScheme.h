#pragma once

#include "kit/ui/Geometry.h"
#include "language/syntax/Token.h"

#include <array>
#include <span>
#include <string_view>

namespace jarv {

enum class ColourClass {
    Background,
    Comment,
    Default,
    Keyword,
    Markblock,
    Marktext,
    Number,
    Preproc,
    String,
    Symbol,
};

inline constexpr int ColourClassCount = 10;

ColourClass ColourClassOf(TokenKind kind);

struct PaletteColour {
    std::string_view name;
    Rgb rgb;
};

/// The sixteen colours that there are.
std::span<const PaletteColour> Palette();

/// The place in the palette of each colour class.
using ColourScheme = std::array<int, ColourClassCount>;

inline constexpr ColourScheme ClassicScheme{14, 1, 3, 0, 13, 8, 7, 4, 5, 0};

struct PresetScheme {
    std::string_view name;
    ColourScheme scheme;
};

std::span<const PresetScheme> PresetSchemes();

} // namespace jarv
