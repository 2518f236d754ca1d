/*
 * Checks searching without regard to case and reading a leading number.
 */
#include "text/services/Ascii.h"

#include <gtest/gtest.h>

#include <climits>

namespace jarv {
namespace {

TEST(Ascii, OnlyLettersHaveACase)
{
    EXPECT_EQ(FindTextNoCase("AAAB", "aab"), 1u);
    // '{' and '[' differ by the same bit as 'x' and 'X', but are not letters.
    EXPECT_EQ(FindTextNoCase("{x} [X]", "[x]"), 4u);
    EXPECT_EQ(FindTextNoCase("\xC4", "\xE4"), std::string::npos);
    EXPECT_EQ(FindTextNoCase("a", ""), std::string::npos);
}

TEST(Ascii, ANumberSaturates)
{
    EXPECT_EQ(LeadingNumber(" -12x3"), -12);
    EXPECT_EQ(LeadingNumber("x1"), 0);
    EXPECT_EQ(LeadingNumber("99999999999999999999999"), INT_MAX);
}

} // namespace
} // namespace jarv
