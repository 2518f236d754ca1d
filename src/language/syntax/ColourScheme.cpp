/*
 * Maps kinds of token to colour classes and supplies the fixed palette and the ready-made schemes.
 * A scheme holds one palette index for each colour class, in the order of the ColourClass enum, so
 * the three tables depend on each other's order.
 */
#include "language/syntax/ColourScheme.h"

namespace jarv {

ColourClass ColourClassOf(TokenKind kind)
{
    switch (kind) {
    case TokenKind::CommentPart:
    case TokenKind::LineComment:
    case TokenKind::BlockComment:
        return ColourClass::Comment;
    case TokenKind::String:
    case TokenKind::FtpString:
    case TokenKind::HttpString:
    case TokenKind::MailtoString:
        return ColourClass::String;
    case TokenKind::Keyword:
        return ColourClass::Keyword;
    case TokenKind::Number:
        return ColourClass::Number;
    case TokenKind::Preprocessor:
        return ColourClass::Preproc;
    case TokenKind::Symbols:
        return ColourClass::Symbol;
    default:
        // Plain words and any other kind without a case of its own are drawn in the default
        // colour.
        return ColourClass::Default;
    }
}

std::span<const PaletteColour> Palette()
{
    // The position is the colour's number in every scheme and in the INI file. Moving an entry
    // would change the colours that users have stored. The array is static because the returned
    // span only points to it.
    static constexpr PaletteColour colours[] = {
        {"White", {255, 255, 255}},     {"Gray", {192, 192, 192}},    {"Red", {255, 0, 0}},
        {"Yellow", {255, 255, 0}},      {"Green", {0, 255, 0}},       {"Cyan", {0, 255, 255}},
        {"Blue", {0, 0, 255}},          {"Purple", {255, 0, 255}},    {"Black", {0, 0, 0}},
        {"Dark Gray", {128, 128, 128}}, {"Dark Red", {128, 0, 0}},    {"Dark Yellow", {128, 128, 0}},
        {"Dark Green", {0, 128, 0}},    {"Dark Cyan", {0, 128, 128}}, {"Dark Blue", {0, 0, 128}},
        {"Dark Purple", {128, 0, 128}},
    };
    return colours;
}

std::span<const PresetScheme> PresetSchemes()
{
    // Read by enum order: "Black Jarv" starts with 8, 0, 3, which is a black background, white
    // comments and yellow default text.
    static constexpr PresetScheme presets[] = {
        {"Black Jarv", {8, 0, 3, 7, 1, 14, 5, 1, 4, 5}},
        {"Classic Jarv", ClassicScheme},
        {"Gray Jarv", {1, 12, 8, 10, 14, 0, 7, 15, 6, 14}},
        {"Monochrome Jarv", {0, 8, 8, 8, 8, 0, 8, 8, 8, 8}},
        {"Standard Jarv", {0, 12, 8, 2, 8, 0, 7, 6, 13, 9}},
    };
    return presets;
}

} // namespace jarv
