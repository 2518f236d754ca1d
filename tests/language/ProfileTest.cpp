/*
 * Checks how the settings for a file extension are stored, read back and cached, and how colours
 * travel between the ini file and the colour table. Saved writes the fixture's sample settings and
 * returns the bytes, so a test changes the sample first or patches the bytes afterwards. Loading
 * is all or nothing: a refused file leaves default settings behind.
 */
#include "language/syntax/ColourTable.h"
#include "language/syntax/ExtensionProfile.h"
#include "support/TextTest.h"

#include <gmock/gmock.h>

namespace jarv {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::size_t Version = 115;
constexpr std::size_t Body = 140;
// The fixed fields take 117 bytes, so the keyword table starts at 257.
constexpr std::size_t FirstTable = Body + 117;

class ProfileTest : public test::TextTest {
protected:
    std::string Saved()
    {
        EXPECT_TRUE(sample.Save(sandbox.Path("sample")));
        return sandbox.Read("sample");
    }

    ExtensionSettings sample{.extension = "TEX",
                             .description = "Typesetting",
                             .delimiters = "{}",
                             .commentStart = "(*",
                             .commentEnd = "*)",
                             .lineComment = "%",
                             .quote = '$',
                             .preprocessor = '!',
                             .literal = '^',
                             .keywordPrefix = '\\',
                             .keywordPostfix = ':',
                             .ignoreCase = true,
                             .keywords = {"apple", "Banana"},
                             .spareKeywords = {{{}, {"x"}, {}}}};
};

TEST_F(ProfileTest, FileHasItsFixedLayoutAndReadsBack)
{
    const auto padded = [](std::string text, std::size_t width) {
        return text.append(width - text.size(), '\0');
    };
    // Texts are padded with zeros to their field's width. A table is a two byte count followed by
    // entries of 23 bytes, a two byte length and 21 bytes of text. The keywords come first and the
    // three spare tables follow, of which only the middle one has an entry.
    EXPECT_EQ(Saved().substr(Body), padded("Typesetting", 36) + "(*\0TEX\0*)\0"s + padded("{}", 61) +
                                        "%\0\0$!^\\:\1\0"s + "\2\0\5\0"s + padded("apple", 21) + "\6\0"s +
                                        padded("Banana", 21) + "\0\0\1\0\1\0"s + padded("x", 21) + "\0\0"s);
    ExtensionSettings loaded;
    EXPECT_TRUE(loaded.Load(sandbox.Path("sample")));
    EXPECT_EQ(loaded, sample);
    // The literal character ^ is the one special character of the sample that does not break
    // words.
    EXPECT_EQ(loaded.WordBreaks(), "{}!\\:$");

    sample.ignoreCase = false;
    EXPECT_TRUE(loaded.Load(sandbox.Write("exact", Saved())));
    // With case respected, capitals sort before small letters, so the two keywords change places.
    EXPECT_THAT(loaded.keywords, ElementsAre("Banana", "apple"));
}

TEST_F(ProfileTest, OlderAndNewerVersions)
{
    ExtensionSettings loaded;
    // Version 01.00 has no prefix and postfix, the two bytes at 113 of the body. Without erasing
    // them the later fields would be read two bytes off.
    EXPECT_TRUE(loaded.Load(sandbox.Write("old", Saved().replace(Version, 5, "01.00").erase(Body + 113, 2))));
    sample.keywordPrefix = sample.keywordPostfix = '\0';
    EXPECT_EQ(loaded, sample);

    // A newer version counts as a success without a message, but its content is not taken over.
    EXPECT_TRUE(loaded.Load(sandbox.Write("new", Saved().replace(Version, 5, "01.02"))));
    EXPECT_TRUE(loaded.keywords.empty());
    EXPECT_EQ(status.Message(), "");
}

TEST_F(ProfileTest, DamagedFileIsRefusedWhole)
{
    const std::string good = Saved();
    // These are a count of 65535 entries, a word length of 64 in a field of 21, a comment start
    // that fills its three bytes without a closing zero, and a different file type in the header.
    std::vector<std::string> damaged = {
        std::string(good).replace(FirstTable, 2, "\xFF\xFF"),
        std::string(good).replace(FirstTable + 2, 1, "\x40"),
        std::string(good).replace(Body + 36, 3, "abc"),
        std::string(good).replace(125, 14, "FILE_ELECINFO\0"s),
    };
    // A file cut at any length short of the whole must be refused too, including the empty one.
    for (std::size_t size = 0; size < good.size(); ++size)
        damaged.push_back(good.substr(0, size));

    for (const std::string& content : damaged) {
        ExtensionSettings settings;
        EXPECT_FALSE(settings.Load(sandbox.Write("bad", content))) << content.size();
        EXPECT_EQ(settings, ExtensionSettings{});
    }
    EXPECT_THAT(status.Message(), HasSubstr("unknown format or has been corrupted"));
}

TEST_F(ProfileTest, CacheSharesAProfileUntilItIsDropped)
{
    ColourTable table;
    const auto installed = table.ProfileForExtension("cpp");
    EXPECT_EQ(installed->NextToken("while").kind, TokenKind::Keyword);
    EXPECT_EQ(installed->Settings().literal, '\\');
    EXPECT_EQ(table.ProfileForExtension("txt")->NextToken("while").kind, TokenKind::Word);

    ASSERT_TRUE(sample.Save(ProfileFilePath("cpp")));
    // CPPX is cut to three letters and compared without case, so it finds the cached profile even
    // though the file on disk has just changed. Only DropProfile makes the table read that file.
    EXPECT_EQ(table.ProfileForExtension("CPPX"), installed);
    table.DropProfile("Cpp");
    EXPECT_EQ(table.ProfileForExtension("cpp")->Settings(), sample);

    sandbox.Write(sandbox.ProgramPath("jConfig/jarvbad.prf"), "nonsense");
    // An unreadable profile still yields a usable object with default settings, next to the
    // message.
    EXPECT_EQ(table.ProfileForExtension("bad")->Settings(), ExtensionSettings{});
    EXPECT_THAT(status.Message(), HasSubstr("jarvbad.prf' information file is of an unknown format"));
}

TEST_F(ProfileTest, ColoursComeFromTheIniFileAndGoBackThere)
{
    TheIniFile->WriteInt("Color Table", "Comment", 12);
    TheIniFile->WriteInt("Color Table", "Background", 16);
    TheIniFile->WriteInt("Color Table", "String", -1);
    {
        // The scope ends the table's life before the ini file is read again. Background 16 is not
        // used as it stands and is stored as 14, and Marktext, which the test never set, is there
        // as 8.
        const ColourTable table;
        EXPECT_EQ(table.TokenColour(TokenKind::LineComment), (Rgb{0, 128, 0}));
        EXPECT_EQ(table.Colour(ColourClass::Background), (Rgb{0, 0, 128}));
        EXPECT_EQ(table.TokenColour(TokenKind::HttpString), (Rgb{0, 255, 255}));
    }
    EXPECT_EQ(TheIniFile->ReadInt("Color Table", "Background", 0), 14);
    EXPECT_EQ(TheIniFile->ReadInt("Color Table", "Marktext", 0), 8);
}

} // namespace
} // namespace jarv
