/*
 * Converts text between two single-byte code pages and Unicode, and checks UTF-8. `Ansi` and `Oem`
 * give the character for each byte, and the byte-to-byte maps are worked out from these two tables
 * by Conversion, so a change to a table carries through to them.
 */
#include "kit/system/CodePage.h"

#include <algorithm>
#include <array>

namespace jarv {
namespace {

using Characters = std::array<char16_t, 256>;
using ByteMap = std::array<char, 256>;

/// A code page that is Latin-1 but for the given characters, which start at byte 128.
constexpr Characters CodePage(std::u16string_view from128)
{
    // Each byte first stands for the character of its own number. A shorter list leaves the rest
    // so: the 32 characters of `Ansi` cover bytes 128 to 159, and 160 to 255 stay Latin-1.
    Characters characters{};
    for (std::size_t byte = 0; byte < characters.size(); ++byte)
        characters[byte] = static_cast<char16_t>(byte);
    std::ranges::copy(from128, characters.begin() + 128);
    return characters;
}

constexpr Characters Ansi = CodePage(u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F"
                                     u"\x90‘’“”•–—˜™š›œ\x9DžŸ");

constexpr Characters Oem = CodePage(u"ÇüéâäàåçêëèïîìÄÅ"
                                    u"ÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
                                    u"áíóúñÑªº¿⌐¬½¼¡«»"
                                    u"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧"
                                    u"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                    u"αßΓπΣσµτΦΘΩδ∞φε∩"
                                    u"≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\xA0");

/// Where the character stands on the page, else the page's size. A plain loop, because the conversion is a
/// constant, and clang gives up on one that is reckoned through `std::ranges::find`.
constexpr std::size_t Find(const Characters& page, char16_t character)
{
    std::size_t byte = 0;
    while (byte < page.size() && page[byte] != character)
        ++byte;
    return byte;
}

/// The n-th byte whose character the target lacks goes to the target's n-th byte that the source lacks.
constexpr ByteMap Conversion(const Characters& source, const Characters& target)
{
    // No character stands twice on a page, so both pages lack equally many of each other's,
    // `spare` cannot run out, and the map for the other direction undoes this one. From `Ansi` to
    // `Oem`, byte 233 (é) becomes 130. Byte 128 (€) has no partner and takes 158 (₧), the first
    // `Oem` byte that `Ansi` lacks; byte 129 takes the next, 169.
    ByteMap map{};
    std::size_t spare = 0;
    for (std::size_t byte = 0; byte < map.size(); ++byte) {
        std::size_t partner = Find(target, source[byte]);
        if (partner == target.size()) {
            while (Find(source, target[spare]) != source.size())
                ++spare;
            partner = spare++;
        }
        map[byte] = static_cast<char>(partner);
    }
    return map;
}

// Reckoned at compile time, so the overload for a single byte has nothing to set up and cannot
// fail.
constexpr ByteMap AnsiToOemMap = Conversion(Ansi, Oem);

std::string Convert(std::string_view bytes, const ByteMap& map)
{
    std::string converted(bytes);
    // Plain char may be signed, and a byte above 127 would then be a negative index.
    for (char& byte : converted)
        byte = map[static_cast<unsigned char>(byte)];
    return converted;
}

/// The length of the well-formed sequence that the bytes start with, else 0.
std::size_t SequenceLength(std::string_view bytes)
{
    // The bytes must not be empty.
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80)
        return 1;
    // Continuation bytes, 0x80 to 0xBF, also come out as 2 here, and the next check turns them
    // away.
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (lead < 0xC0 || lead > 0xF4 || bytes.size() < length)
        return 0;

    // Keeps the payload bits of the lead: 5, 4 or 3 of them for a length of 2, 3 or 4.
    char32_t character = lead & (0x7F >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return 0;
        character = character << 6 | (byte & 0x3F);
    }
    // The lowest character that needs each length; anything below is overlong. E2 82 AC gives
    // 0x20AC, which is above 0x800, so the length is 3. C0 80 gives 0, below 0x80, and is refused.
    constexpr char32_t Lowest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character >= Lowest[length] && character <= 0x10FFFF && !surrogate ? length : 0;
}

} // namespace

std::string OemToAnsi(std::string_view bytes)
{
    // Built on the first call and kept.
    static const ByteMap Map = Conversion(Oem, Ansi);
    return Convert(bytes, Map);
}

std::string AnsiToOem(std::string_view bytes)
{
    return Convert(bytes, AnsiToOemMap);
}

char AnsiToOem(char byte) noexcept
{
    return AnsiToOemMap[static_cast<unsigned char>(byte)];
}

char16_t AnsiToUnicode(char byte)
{
    return Ansi[static_cast<unsigned char>(byte)];
}

std::optional<char> UnicodeToAnsi(char32_t character)
{
    // The quick way for characters that stand at their own number. U+0080 fails here, since byte
    // 128 is €, and the search below finds it nowhere.
    if (character < Ansi.size() && Ansi[character] == character)
        return static_cast<char>(character);
    const auto found = std::ranges::find(Ansi, character);
    if (found == Ansi.end())
        return std::nullopt;
    return static_cast<char>(found - Ansi.begin());
}

std::u16string AnsiToUtf16(std::string_view bytes)
{
    // Each character on the page fits one UTF-16 unit, so the lengths are equal.
    std::u16string text(bytes.size(), u'\0');
    std::ranges::transform(bytes, text.begin(), AnsiToUnicode);
    return text;
}

std::string Utf32ToAnsi(std::u32string_view text)
{
    std::string bytes(text.size(), '\0');
    std::ranges::transform(text, bytes.begin(),
                           [](char32_t character) { return UnicodeToAnsi(character).value_or('?'); });
    return bytes;
}

bool IsValidUtf8(std::string_view bytes)
{
    // Each step lands on the next lead byte, so a sequence cut off at the end makes the whole text
    // invalid. Empty text is valid.
    while (!bytes.empty()) {
        const std::size_t length = SequenceLength(bytes);
        if (length == 0)
            return false;
        bytes.remove_prefix(length);
    }
    return true;
}

} // namespace jarv
