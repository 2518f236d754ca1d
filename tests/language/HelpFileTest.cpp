/*
 * Builds small Windows help files, makes keyword indexes from them and checks both the results and
 * the code returned for each kind of damage. Most tests take the bytes of a sound file, find a
 * structure by searching for known text, patch it at a fixed distance and run the reader on the
 * copy. The packing test needs no file and feeds the decompression functions by hand.
 */
#include "language/help/HelpIndex.h"
#include "language/help/WinHelpPacking.h"
#include "language/help/WinHelpPages.h"
#include "language/help/WinHelpTopics.h"
#include "support/HelpFiles.h"
#include "text/services/Messages.h"

#include <gmock/gmock.h>

#include <random>

namespace jarv::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class HelpFile : public testing::Test {
protected:
    std::string SmallFile()
    {
        // The file stays in the sandbox as small.hlp, which a later call in the damage test relies
        // on.
        return sandbox.Read(MakeWinHelpFile(sandbox, "small.hlp", "Small", {"close", "open"}));
    }

    Sandbox sandbox;
};

TEST_F(HelpFile, EveryKeywordOfSeveralLeavesIsIndexedAndLeadsToItsText)
{
    std::vector<std::string> keywords;
    std::string lines;
    for (int n = 0; n < 300; ++n) {
        // The zero padding makes the order of creation the sorted order, so the expected index can
        // be built in the same loop.
        keywords.push_back("a rather long keyword " + ZeroPadded(n, 3));
        lines += keywords.back() + "\r\n";
    }
    const std::string path = MakeWinHelpFile(sandbox, "Many.HLP", "Many Words", keywords);

    ASSERT_EQ(BuildHelpIndex("Many", "many.JIX"), HelpFileResult::Ok);
    // The index holds the count in five digits, the full path, the title and then one keyword a
    // line. The name was given as Many, so the extension was added in the search.
    EXPECT_EQ(sandbox.Read("many.JIX"), "00300\r\n" + path + "\r\nMany Words\r\n" + lines);

    WinHelpFile file;
    ASSERT_EQ(file.Load(path), HelpFileResult::Ok);
    for (const WinHelpFile::Keyword& keyword : file.Keywords()) {
        const std::vector<WinHelpTopic> topics = ReadTopics(file, keyword);
        ASSERT_EQ(topics.size(), 1) << keyword.text;
        EXPECT_THAT(topics[0].text, HasSubstr("All about " + keyword.text + ".\n\nfirst();\n"));
    }
}

TEST_F(HelpFile, DamageGivesItsCodeAndNoIndex)
{
    const std::string sound = SmallFile();
    // A leaf page starts with eight bytes: the entry count is at 2 and the number of the next page
    // at 6. Writing 0 there makes page 0 follow itself.
    const std::size_t leaf = sound.find("close\0\1\0"s) - 8;
    const std::size_t directoryLeaf = sound.find("|CONTEXT") - 8;
    const std::size_t system = sound.find("\x6C\x03\x21\0"s);
    const struct {
        std::size_t offset;
        std::string bytes;
        HelpFileResult result;
    } cases[] = {
        {0, "text", HelpFileResult::UnknownFormat},
        {4, "\xFF\xFF\xFF\x7F", HelpFileResult::BadDirectory},
        {directoryLeaf + 6, "\0\0"s, HelpFileResult::BadDirectory},
        {sound.find("|SYSTEM"), "|X", HelpFileResult::UnknownFormat},
        {system, "X", HelpFileResult::UnknownFormat},
        {sound.find("|KWBTREE"), "|X", HelpFileResult::NoKeywords},
        {leaf - 8, "\0\0"s, HelpFileResult::UnknownFormat},    // No pages.
        {leaf + 2, "\xFF\x7F", HelpFileResult::UnknownFormat}, // More entries than fit.
        {leaf + 6, "\0\0"s, HelpFileResult::UnknownFormat},    // A circle.
        {leaf + 6, "\x09\0"s, HelpFileResult::UnknownFormat},  // A page that is not there.
    };
    for (const auto& [offset, bytes, result] : cases) {
        sandbox.Write("bad.hlp", std::string(sound).replace(offset, bytes.size(), bytes));
        EXPECT_EQ(BuildHelpIndex("bad.hlp", "bad.JIX"), result) << "at " << offset;
        EXPECT_EQ(sandbox.Read("bad.JIX"), "<missing>");
    }
    EXPECT_EQ(BuildHelpIndex("none.hlp", "bad.JIX"), HelpFileResult::CannotOpen);
    EXPECT_EQ(BuildHelpIndex("small.hlp", "none/bad.JIX"), HelpFileResult::CannotWrite);
}

TEST_F(HelpFile, TheTitleMayBeOfTheOldKindOrMissing)
{
    std::string old = SmallFile();
    std::string untitled = old;
    const std::size_t system = old.find("\x6C\x03\x21\0"s);
    // Below the newer minor versions the title follows the twelve byte header directly, so version
    // 15 reads Old from there. Newer files keep it in a record whose type stands four bytes before
    // the text, and type 99 is no title.
    old.replace(system + 2, 1, "\x0F").replace(system + 12, 4, "Old\0"s);
    untitled[untitled.find("Small", system) - 4] = 99;

    for (const auto& [content, title] : {std::pair{old, std::optional("Old"s)}, {untitled, std::nullopt}}) {
        ASSERT_EQ(BuildHelpIndex(sandbox.Write("a.hlp", content), "a.JIX"), HelpFileResult::Ok);
        EXPECT_EQ(ReadHelpIndex("a.JIX")->title, title);
        EXPECT_THAT(ReadHelpIndex("a.JIX")->keywords, ElementsAre("close", "open"));
    }
}

TEST_F(HelpFile, NoChangedByteHarmsTheReader)
{
    const std::string sound = SmallFile();
    std::mt19937 random(7);
    int readable = 0;
    for (std::size_t offset = 0; offset < sound.size(); ++offset) {
        // In a run of ten zeros the first three offsets are skipped and the last seven are tried,
        // which keeps long padding from dominating the run.
        if (sound.compare(offset, 8, std::string(8, '\0')) == 0)
            continue;
        std::string damaged = sound;
        damaged[offset] = static_cast<char>(random());
        readable += WinHelpPage(sandbox.Write("bad.hlp", damaged), "open").has_value();
    }
    EXPECT_GT(readable, 0);
}

TEST(WinHelpPacking, CopiesFromEarlierBytesAndPutsPhrasesBack)
{
    // Bit 2 of the flag byte 4 marks the third item as a copy. Its value 0x2001 means length 2 + 3
    // and distance 1 + 1, so five bytes are taken from two back, overlapping what is being
    // written. The literals are split because a hex escape would swallow the letters after it.
    EXPECT_EQ(Unpack("\x04"
                     "ab\x01\x20"
                     "cdefg\0h"s,
                     100),
              "abababacdefgh");
    // The copy reaches two bytes back when only one has been written.
    EXPECT_EQ(Unpack("\x02"
                     "a\x01\x20"s,
                     100),
              std::nullopt);

    const auto phrases = ReadPhrases("\2\0\0\1\7\0\0\0\6\0\x09\0\x0D\0\0thefile"s, true);
    ASSERT_THAT(phrases, testing::Optional(ElementsAre("the", "file")));
    // The pair 1, 1 gives phrase 0 with a blank after it, since 1 is odd, and 1, 2 gives phrase 1
    // without one. The pair 1, 4 would be phrase 2, which does not exist.
    EXPECT_EQ(ExpandPhrases("Open \1\1\1\2.", *phrases, 100), "Open the file.");
    EXPECT_EQ(ExpandPhrases("\1\4", *phrases, 100), std::nullopt);
}

} // namespace
} // namespace jarv::test
