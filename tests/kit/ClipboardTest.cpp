/*
 * Checks both directions of the clipboard: the program gets its own bytes and private data back
 * unchanged, while text crossing to or from other programs is converted in character set and line
 * ends.
 */
#include "kit/ui/KitClipboard.h"
#include "support/User.h"

#include <gtest/gtest.h>

namespace jarv::test {
namespace {

TEST(KitClipboard, OwnBytesComeBackExactlyAndOthersSeeUnicodeWithLineFeeds)
{
    User user;
    KitClipboard clipboard;
    const std::pair<std::string, std::string> cases[] = {
        {"one\r\ntwo\r\n", "one\ntwo\n"}, {"caf\xE9 \x80", "café €"}, {"λ\n", "λ\n"}};
    // Bytes that are no UTF-8 go out by their ANSI meaning, so \xE9 becomes é, while the UTF-8
    // bytes of λ go out as they are.
    for (const auto& [bytes, outside] : cases) {
        clipboard.Put(bytes, "Private", "kind");
        EXPECT_EQ(clipboard.GetText(), bytes);
        EXPECT_EQ(clipboard.GetData("Private"), "kind");
        EXPECT_EQ(user.ClipboardText(), outside);
    }
}

TEST(KitClipboard, TextFromOutsideReplacesThePrivateDataAndBecomesDocumentBytes)
{
    User user;
    KitClipboard clipboard;
    EXPECT_FALSE(clipboard.HasText());
    clipboard.Put("old", "Private", "kind");

    const std::pair<std::string_view, std::string_view> pastes[] = {
        {"é\nb\r\n", "\xE9\r\nb\r\n"},
        {"café", "caf\xE9"},
        {"Grüße ✓", "Gr\xFC\xDF\x65 ?"},
        {"€ λ \U0001F600", "\x80 ? ?"},
    };
    // A lone line feed gains a carriage return and an existing pair stays as it is. A character
    // without an ANSI byte becomes one question mark.
    for (const auto& [outside, bytes] : pastes) {
        user.SetClipboardText(outside);
        EXPECT_EQ(clipboard.GetText(), bytes);
        EXPECT_EQ(clipboard.GetData("Private"), std::nullopt);
    }
}

} // namespace
} // namespace jarv::test
