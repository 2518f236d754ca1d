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

    user.SetClipboardText("é\nb\r\n");
    EXPECT_EQ(clipboard.GetText(), "\xE9\r\nb\r\n");
    EXPECT_EQ(clipboard.GetData("Private"), std::nullopt);

    user.SetClipboardText("éλ");
    EXPECT_EQ(clipboard.GetText(), "éλ");
}

} // namespace
} // namespace jarv::test
