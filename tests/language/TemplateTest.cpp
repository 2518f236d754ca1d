/*
 * Checks how abbreviations are looked up in template sets and how a set is kept in its file. A
 * manager holds a default set besides those for single extensions, and Store both keeps a set and
 * writes it to disk. Tests of the file format bypass the manager and use Save and Load of the set
 * itself, then patch the bytes.
 */
#include "kit/system/FileSystem.h"
#include "language/templates/TemplateManager.h"
#include "support/TextTest.h"

#include <gmock/gmock.h>

namespace jarv {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

constexpr std::size_t Count = 140 + 51;
constexpr std::size_t EntrySize = 1038;

class TemplateTest : public test::TextTest {
protected:
    const std::string defaultFile = sandbox.ProgramPath("jConfig/JARVJDT.TPL");
    const std::string cppFile = sandbox.ProgramPath("jConfig/JARVCPP.TPL");
    TemplateSet cpp{.name = "CPP", .entries = {{"while", "W"}, {"for", "F"}, {"if", "I"}}};
};

TEST_F(TemplateTest, WordsAreLookedUpInTheCurrentSetAndThenTheDefaultOne)
{
    {
        // A first manager writes the sets and is destroyed, so the lookups below depend on what a
        // second one reads from disk.
        TemplateManager first;
        EXPECT_TRUE(FileExists(defaultFile));
        // This is a copy, so the change takes effect only through Store.
        TemplateSet defaults = *first.Find("<Default>");
        defaults.entries = {{"if", "default if"}, {"me", "Jo"}};
        ASSERT_TRUE(first.Store(defaults));
        ASSERT_TRUE(first.Store(cpp));
        ASSERT_TRUE(first.Store(
            {.name = "C", .useDefaultTemplates = false, .ignoreCase = true, .entries = {{"if", "c"}}}));
    }
    const struct {
        std::string_view extension, word, expansion;
    } cases[] = {
        {"cppx", "if", "I"}, {"cpp", "IF", "-"}, {"cpp", "fo", "-"},         {"cpp", "me", "Jo"},
        {"c", "IF", "c"},    {"c", "me", "-"},   {"cp", "if", "default if"}, {"", "me", "Jo"},
    };
    TemplateManager manager;
    for (const auto& [extension, word, expansion] : cases) {
        manager.SelectForExtension(extension);
        EXPECT_EQ(manager.FindExpansion(word).value_or("-"), expansion) << extension << ' ' << word;
    }
}

TEST_F(TemplateTest, FileHoldsSortedEntriesOfFixedSize)
{
    ASSERT_TRUE(cpp.Save(cppFile));
    const std::string file = sandbox.Read(cppFile);
    ASSERT_EQ(file.size(), Count + 2 + 3 * EntrySize);
    // An entry is a two byte length, 11 bytes for the word and 1025 for the text, 1038 in all.
    // Sorting puts for first and while third, although while was given first.
    EXPECT_EQ(file.substr(Count - 6, 23), "\0\0\1\0\0\0\3\0\3\0for\0\0\0\0\0\0\0\0F\0"s);
    EXPECT_EQ(file.substr(Count + 2 + 2 * EntrySize, 7), "\5\0while"s);

    const auto newer = TemplateSet::Load(sandbox.Write("newer", std::string(file).replace(115, 5, "01.02")));
    EXPECT_EQ(newer, TemplateSet{.name = "CPP"});
}

TEST_F(TemplateTest, NamesAreReadInUpperCaseAllButTheDefault)
{
    for (const auto& [stored, read] : {std::pair{"cpp", "CPP"}, {"Hpp", "HPP"}, {"<Default>", "<Default>"}}) {
        ASSERT_TRUE(TemplateSet{.name = stored}.Save(cppFile));
        EXPECT_EQ(TemplateSet::Load(cppFile)->name, read);
    }
}

TEST_F(TemplateTest, DamagedFileIsRefusedWhole)
{
    ASSERT_TRUE(cpp.Save(cppFile));
    const std::string good = sandbox.Read(cppFile);
    // In turn: the last byte is missing, the count is missing, the count is 64 with enough zeros
    // behind it for 64 entries, a length of 11 leaves no space for the closing zero in its field,
    // and a text has no closing zero.
    for (const std::string& content : {
             good.substr(0, good.size() - 1),
             good.substr(0, Count),
             std::string(good).replace(Count, 1, "\x40") + std::string(61 * EntrySize, '\0'),
             std::string(good).replace(Count + 2, 1, "\x0B"),
             std::string(good).replace(Count + 15, 1025, 1025, 'x'),
         })
        EXPECT_FALSE(TemplateSet::Load(sandbox.Write("bad", content)));
    EXPECT_THAT(status.Message(), HasSubstr("unknown format or has been corrupted"));
}

TEST_F(TemplateTest, DamagedDefaultFileIsNotWrittenOver)
{
    sandbox.Write(defaultFile, "precious");
    // The constructor creates a missing default file, as seen above, but must leave one that it
    // cannot read.
    const TemplateManager manager;
    EXPECT_FALSE(manager.FindExpansion("if"));
    EXPECT_EQ(sandbox.Read(defaultFile), "precious");
}

TEST_F(TemplateTest, SetThatCannotBeWrittenIsNotKept)
{
    TemplateManager manager;
    // A directory with the file's name makes the write fail.
    ASSERT_TRUE(MakeDirectory(cppFile));
    EXPECT_FALSE(manager.Store(cpp));
    EXPECT_FALSE(manager.Find("CPP"));
    EXPECT_THAT(status.Message(), HasSubstr("Unable to update the '" + cppFile));
}

} // namespace
} // namespace jarv
