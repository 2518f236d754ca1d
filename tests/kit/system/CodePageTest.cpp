/*
 * Checks that conversions between the ANSI, OEM and Unicode forms of text lose no byte, and that
 * UTF-8 is told from other bytes.
 */
#include "kit/system/CodePage.h"

#include <gtest/gtest.h>

#include <numeric>

namespace jarv {
namespace {

TEST(CodePage, EveryByteGoesThereAndBack)
{
    std::string bytes(256, '\0');
    std::iota(bytes.begin(), bytes.end(), '\0');
    EXPECT_EQ(AnsiToOem(OemToAnsi(bytes)), bytes);
    EXPECT_EQ(OemToAnsi(AnsiToOem(bytes)), bytes);
    const std::u16string characters = AnsiToUtf16(bytes);
    // Each ANSI character is a single UTF-16 unit, so widening unit by unit gives correct UTF-32.
    EXPECT_EQ(Utf32ToAnsi(std::u32string(characters.begin(), characters.end())), bytes);

    EXPECT_EQ(OemToAnsi("a\x84\xE1\x9F\xFD\xFF"), "a\xE4\xDF\x83\xB2\xA0");
    // \x81 has no character of its own and passes as U+0081, which lets it come back.
    EXPECT_EQ(AnsiToUtf16("\x80\x81\x9F\xE4"), u"€\x81Ÿä");
    EXPECT_EQ(Utf32ToAnsi(U"Grüße ✓\U0001F600"), "Gr\xFC\xDF\x65 ??");
}

TEST(CodePage, TellsUtf8FromOtherBytes)
{
    for (const char* valid : {"", "plain", "ä€\U0010FFFF"})
        EXPECT_TRUE(IsValidUtf8(valid)) << valid;
    // In turn: a lead byte without its continuation, a lone continuation, a sequence cut short,
    // two overlong forms, a surrogate, and a value above U+10FFFF.
    for (const char* invalid :
         {"\xE4 b", "\x80", "\xE2\x82", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_FALSE(IsValidUtf8(invalid)) << testing::PrintToString(invalid);
}

} // namespace
} // namespace jarv
