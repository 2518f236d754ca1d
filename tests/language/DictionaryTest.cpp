/*
 * Checks which spellings a dictionary accepts, what it suggests and the exact bytes in which it
 * stores its words. For the file tests, FileOf fills a dictionary at one shared sandbox path, lets
 * it go out of scope and returns the bytes, which a test compares or patches and hands to a new
 * dictionary. The scopes matter: no call of Save follows Add, so the file is read only after the
 * dictionary is destroyed.
 */
#include "language/spelling/SpellDictionary.h"
#include "language/spelling/SpellRules.h"
#include "support/TextTest.h"
#include "text/services/Ascii.h"

#include <gmock/gmock.h>

namespace jarv {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::size_t FirstBucket = 140 + 41;
constexpr SpellRules NoRules{.english = false, .numbers = false, .capitals = false, .character = false};

void Add(SpellDictionary& dictionary, std::string_view words)
{
    for (std::string_view word : Split(words, " "))
        ASSERT_TRUE(dictionary.AddWord(word));
}

TEST(SpellRules, EachAcceptsWhatItNames)
{
    SpellDictionary dictionary;
    Add(dictionary, "walk make happy hello John mary nasa _id carry");
    const struct {
        bool SpellRules::*rule;
        std::string_view words;
    } cases[] = {
        {&SpellRules::english, "walked walkS making maker happiness carries Walking John's hello'S"},
        {&SpellRules::numbers, "x25"},
        {&SpellRules::capitals, "NASA"},
        {&SpellRules::character, "q"},
    };
    // A word has to pass with just its own rule switched on and fail with none, so one that is
    // accepted for some other reason shows up here.
    for (const auto& [rule, words] : cases) {
        SpellRules rules = NoRules;
        rules.*rule = true;
        for (std::string_view word : Split(words, " ")) {
            EXPECT_TRUE(dictionary.Accepts(word, rules)) << word;
            EXPECT_FALSE(dictionary.Accepts(word, NoRules)) << word;
        }
    }
    for (std::string_view word : {"Hello", "John", "_id"})
        EXPECT_TRUE(dictionary.Accepts(word, NoRules)) << word;
    // NASA'S needs capitals and english together, so it also proves that capitals is on by
    // default. The refused words mark the limits: carries passed above, yet carried does not.
    const SpellRules all{.english = true};
    EXPECT_TRUE(dictionary.Accepts("NASA'S", all));
    for (std::string_view word : {"john", "Mary's", "heLLo", "carried", "makment", "ing", "'s"})
        EXPECT_FALSE(dictionary.Accepts(word, all)) << word;
}

TEST(Suggestions, SoundAlikeAndAreAboutAsLong)
{
    for (const auto& [word, key] :
         {std::pair{"hello", "H1610"}, {"ab-b", "A3300"}, {"strlen", "S5867"}, {"_", "_0000"}})
        EXPECT_EQ(PhoneticKey(word), key);

    SpellDictionary dictionary;
    Add(dictionary, "hello Halo hall hullo hallooo jello help");
    // The name hall is as long as helo, so only its sound can rule it out. The result comes in
    // alphabetical order, whatever the order of adding.
    EXPECT_THAT(dictionary.Suggest("helo"), ElementsAre("Halo", "hello", "hullo"));
}

class DictionaryTest : public test::TextTest {
protected:
    std::string FileOf(std::string_view words)
    {
        {
            SpellDictionary dictionary(path);
            EXPECT_TRUE(dictionary.LoadOrCreate());
            Add(dictionary, words);
        }
        return sandbox.Read(path);
    }

    const std::string path = sandbox.Path("words.dic");
};

TEST_F(DictionaryTest, AddedWordsAreWrittenInBuckets)
{
    const std::string file = FileOf("ant Ax _z");
    // A bucket is its letter, a four byte count and a four byte room, low byte first, then the
    // words. Here the count is 2 and the room 0x3E8, or 1000. A word's two byte length includes
    // its closing zero, so Ax has 3. The empty bucket b has no room at all.
    EXPECT_EQ(file.substr(FirstBucket, 29), "a\2\0\0\0\xE8\3\0\0\3\0Ax\0\4\0ant\0b\0\0\0\0\0\0\0\0"s);
    EXPECT_TRUE(file.ends_with("\0\1\0\0\0\xE8\3\0\0\3\0_z\0"s));

    SpellDictionary dictionary(path);
    ASSERT_TRUE(dictionary.Load());
    EXPECT_EQ(dictionary.Title(), "Custom Dictionary");
    EXPECT_TRUE(dictionary.Accepts("Ax", NoRules));
}

TEST_F(DictionaryTest, BucketsKeepTheRoomThatTheFileGivesThem)
{
    std::string made = FileOf("ant");
    // The room stands five bytes into a bucket, after the letter and the count. Room 1 leaves the
    // bucket a exactly full.
    made.replace(FirstBucket + 5, 4, "\1\0\0\0"s);
    made.replace(made.find("c\0\0\0\0"s, FirstBucket) + 5, 4, "\7\0\0\0"s);
    sandbox.Write(path, made);
    {
        SpellDictionary dictionary(path);
        ASSERT_TRUE(dictionary.Load());
        ASSERT_TRUE(dictionary.Save());
    }
    EXPECT_EQ(sandbox.Read(path), made);

    {
        SpellDictionary dictionary(path);
        ASSERT_TRUE(dictionary.Load());
        Add(dictionary, "ax cat");
    }
    const std::string grown = sandbox.Read(path);
    // The full bucket grew by 1000 for its second word, from 1 to 0x3E9, while c still had space
    // and kept its 7.
    EXPECT_EQ(grown.substr(FirstBucket, 9), "a\2\0\0\0\xE9\3\0\0"s);
    EXPECT_THAT(grown, HasSubstr("c\1\0\0\0\7\0\0\0\4\0cat\0"s));
}

TEST_F(DictionaryTest, DamagedFileKeepsItsGoodLettersAndIsNeverWrittenBack)
{
    const std::string good = FileOf("ant bee zebra");
    // The damage hits the bucket b, so ant before it survives and zebra behind it is lost. In
    // turn, the file ends after the first letter of bee, count and room become -1, the room falls
    // below the count, and the word's length becomes 0. A changed version at 115 loses everything.
    const std::size_t bees = good.find("b\1\0\0\0"s);
    const struct {
        std::string content;
        bool keepsAnts;
    } cases[] = {
        {good.substr(0, bees + 12), true},
        {std::string(good).replace(bees + 1, 8, 8, '\xFF'), true},
        {std::string(good).replace(bees + 5, 4, 4, '\0'), true},
        {std::string(good).replace(bees + 9, 2, 2, '\0'), true},
        {std::string(good).replace(115, 5, "01.01"), false},
        {"no dictionary", false},
    };
    for (const auto& [content, keepsAnts] : cases) {
        sandbox.Write(path, content);
        {
            SpellDictionary dictionary(path);
            dictionary.LoadOrCreate();
            EXPECT_EQ(dictionary.Accepts("ant", NoRules), keepsAnts);
            EXPECT_FALSE(dictionary.Accepts("zebra", NoRules));
            Add(dictionary, "cat");
        }
        EXPECT_EQ(sandbox.Read(path), content);
    }
    EXPECT_THAT(status.Message(), HasSubstr("unknown format or has been corrupted"));
}

TEST_F(DictionaryTest, FullLetterRefusesMoreAndStillReadsBack)
{
    SpellDictionary full(path);
    for (int n = 0; n < SpellDictionary::MaxWordsPerLetter; ++n)
        ASSERT_TRUE(full.AddWord("w" + ZeroPadded(n, 5)));
    EXPECT_FALSE(full.AddWord("word"));
    ASSERT_TRUE(full.Save());

    SpellDictionary loaded(path);
    ASSERT_TRUE(loaded.Load());
    // The last word proves that a letter holds at least 16000 words and that a full one can be
    // loaded again.
    EXPECT_TRUE(loaded.Accepts("w15999", NoRules));
}

} // namespace
} // namespace jarv
