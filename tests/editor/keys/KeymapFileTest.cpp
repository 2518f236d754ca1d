/*
 * Checks that a key map survives being stored as a binary file and as text, and that damaged input
 * is refused. Expected bytes are built as lists of numbers by Records, while Sample supplies one
 * map with a plain table and a Ctrl+K table for the round trips. The fixture writes hand-made
 * files to a single sandbox path, which the loader then finds by the bare name "Mine". For the
 * size limits, the same tables are turned into a binary file and into text, so that both readers
 * are held to one expected result.
 */
#include "editor/keys/KeymapFile.h"

#include "editor/keys/KeymapText.h"
#include "kit/system/FileSystem.h"
#include "support/TextTest.h"
#include "text/files/InfoFile.h"

#include <gmock/gmock.h>

namespace jarv {
namespace {

using testing::ElementsAre;

constexpr KeyStroke CtrlK{CharacterKey('K'), Modifiers::Ctrl};
constexpr KeyStroke CtrlS{CharacterKey('S'), Modifiers::Ctrl};
constexpr KeyStroke F2{FunctionKey(2)};

using Words = std::vector<unsigned>;

ByteWriter Records(const Words& words)
{
    ByteWriter records;
    for (const unsigned word : words)
        records.U16(word);
    return records;
}

// Bindings are listed out of command order on purpose: FileSave comes before FileNew, and None
// before Undo. The binary file keeps this order, whereas the text export sorts it.
KeyBindingMap Sample()
{
    return KeyBindingMap::FromTables({true, false, true},
                                     {{NoPrefix, {{CtrlS, CommandId::FileSave}, {F2, CommandId::FileNew}}},
                                      {CtrlK, {{F2, CommandId::None}, {CtrlS, CommandId::Undo}}}})
        .value();
}

class KeymapFileTest : public test::TextTest {
protected:
    // An ASSERT leaves only the function it stands in, so a failed write marks the test as failed
    // but the caller still goes on.
    void Write(std::string_view version, const Words& words)
    {
        ASSERT_TRUE(WriteInfoFile(path, {KeymapFileKind.name, version}, Records(words)));
    }

    // Puts a fresh reporter in the global pointer for one load, so a message from an earlier call
    // cannot satisfy the check. The checks are EXPECT and not ASSERT because an early return would
    // leave TheStatusPanel pointing at a local that is gone.
    void ExpectCorrupt()
    {
        StatusReporter line;
        TheStatusPanel = &line;
        EXPECT_FALSE(LoadKeymapFile("Mine"));
        EXPECT_EQ(line.Message(), LoadFormattedMessage(Text::InfoFileCorrupt, "Mine"));
        TheStatusPanel = &status;
    }

    const std::string path = sandbox.ProgramPath("jConfig/Mine.BND");
};

// Fixes the layout on disk, not just the round trip. After 140 bytes of header come three flags
// and the table count; each table then has prefix key, modifiers and binding count, followed by
// key, modifiers and command for each binding. Thus 75, 2, 2 opens the Ctrl+K table with two
// bindings, and 113, 0, 2000 is F2 bound to None. The mixed case of the name and its extension
// must still lead to Mine.BND.
TEST_F(KeymapFileTest, KeepsItsFormat)
{
    ASSERT_TRUE(SaveKeymapFile(Sample(), "mINE.bnd"));
    EXPECT_EQ(ReadFile(path).value().substr(140),
              Records({1, 0, 1, 2, 0, 0, 2, 83, 2, 1004, 113, 0, 1001, 75, 2, 2, 113, 0, 2000, 83, 2, 1202})
                  .Content());

    const KeyBindingMap loaded = LoadKeymapFile("MINE").value();
    EXPECT_EQ(loaded.Flags(), Sample().Flags());
    EXPECT_EQ(loaded.Tables(), Sample().Tables());
}

TEST_F(KeymapFileTest, AnOlderFileHasOneFlagAndANewerOneIsNotRead)
{
    // Version 01.00 has a single flag, so the 0 is that flag and the 1 after it is already the
    // table count. The two flags that the file lacks come out as true.
    Write("01.00", {0, 1, 0, 0, 1, 113, 0, 1001});
    const KeyBindingMap loaded = LoadKeymapFile("Mine").value();
    EXPECT_EQ(loaded.Flags(), (KeymapFlags{false, true, true}));
    EXPECT_EQ(loaded.LookupInTable(NoPrefix, F2), CommandId::FileNew);

    Write("01.02", {1, 1, 1, 0});
    user.ExpectMessageBox("The 'Mine' keymap file is of an unknown format");
    EXPECT_FALSE(LoadKeymapFile("Mine"));
}

TEST_F(KeymapFileTest, ATruncatedFileIsRefusedWhereverItEnds)
{
    ASSERT_TRUE(SaveKeymapFile(Sample(), "Mine"));
    const std::string whole = ReadFile(path).value();
    // Starts ten bytes before the end of the 140-byte header, so cuts in the header are tried as
    // well as a cut at each later byte, including those in the middle of a number.
    for (std::size_t size = 130; size < whole.size(); ++size) {
        SCOPED_TRACE(size);
        sandbox.Write(path, whole.substr(0, size));
        ExpectCorrupt();
    }
}

TEST_F(KeymapFileTest, AFileWithTablesThatRepeatOrLackThePlainKeysIsRefused)
{
    // After the flags come three tables: an empty plain one and two empty ones for Ctrl+K (75, 2).
    // The sizes are consistent, so the repeated prefix is the only ground for refusal.
    const Words samePrefixTwice{1, 1, 1, 3, 0, 0, 0, 75, 2, 0, 75, 2, 0};
    const Words noPlainTable{1, 1, 1, 1, 75, 2, 0};

    for (const Words& words : {samePrefixTwice, noPlainTable}) {
        Write("01.01", words);
        ExpectCorrupt();
    }
}

/// 29 tables, the last of which binds F2; or a plain table of 501 bindings followed by a Ctrl+K table.
std::vector<KeymapTable> BeyondTheLimits(bool manyTables)
{
    std::vector<KeymapTable> tables{{NoPrefix, {{F2, CommandId::FileNew}}}};
    if (manyTables) {
        // The plain table is already there, so adding MaxTables more goes exactly one over the
        // limit. Each prefix has its own key number, which keeps the tables from being refused as
        // repeats.
        for (std::uint16_t key = 1; key <= KeyBindingMap::MaxTables; ++key)
            tables.push_back({{Key{key}, Modifiers::Alt}, {{CtrlS, CommandId::Undo}}});
    } else {
        // F2 is already bound, so this loop also ends one over the limit. The Ctrl+K table that
        // follows shows whether the reader really consumes the excess binding: if it merely
        // stopped at the limit, the three numbers left over would be taken for the next table's
        // prefix and count.
        for (std::uint16_t key = 1; key <= KeyBindingMap::MaxBindings; ++key)
            tables.front().bindings.push_back({{Key{key}, Modifiers::Alt}, CommandId::FileSave});
        tables.push_back({CtrlK, {{CtrlS, CommandId::Undo}}});
    }
    return tables;
}

// Writes the counts as they are, without clamping, because the excess has to reach the reader.
Words AsRecords(const std::vector<KeymapTable>& tables)
{
    Words words{1, 1, 1, static_cast<unsigned>(tables.size())};
    const auto stroke = [&](KeyStroke key) {
        words.insert(words.end(), {static_cast<unsigned>(key.key), static_cast<unsigned>(key.modifiers)});
    };
    for (const KeymapTable& table : tables) {
        stroke(table.prefix);
        words.push_back(static_cast<unsigned>(table.bindings.size()));
        for (const KeyBinding& binding : table.bindings) {
            stroke(binding.stroke);
            words.push_back(static_cast<unsigned>(binding.command));
        }
    }
    return words;
}

// Same order as AsRecords, but with one line per table head or binding, and the command by name
// instead of by number. The numbers are not padded as the export pads them, so the import has to
// accept both.
std::string AsText(const std::vector<KeymapTable>& tables)
{
    const auto line = [](KeyStroke key, std::string_view rest) {
        return std::to_string(static_cast<unsigned>(key.key)) + ' ' +
               std::to_string(static_cast<unsigned>(key.modifiers)) + ' ' + std::string(rest) + '\n';
    };
    std::string text = "1 1 1\n" + std::to_string(tables.size()) + '\n';
    for (const KeymapTable& table : tables) {
        text += line(table.prefix, std::to_string(table.bindings.size()));
        for (const KeyBinding& binding : table.bindings)
            text += line(binding.stroke, CommandName(binding.command));
    }
    return text;
}

TEST_F(KeymapFileTest, CountsBeyondTheLimitsAreClampedAndTheExcessPassedOver)
{
    for (const bool manyTables : {true, false}) {
        SCOPED_TRACE(manyTables ? "29 tables" : "501 bindings");
        std::vector<KeymapTable> tables = BeyondTheLimits(manyTables);
        Write("01.01", AsRecords(tables));
        // Must be made before the pop_back below: file and text hold the excess entry, and only
        // the expected tables lack it.
        const std::string text = AsText(tables);

        if (manyTables)
            tables.pop_back();
        else
            tables.front().bindings.pop_back();
        const KeyBindingMap expected = KeyBindingMap::FromTables({}, tables).value();
        for (const std::optional<KeyBindingMap>& keymap : {LoadKeymapFile("Mine"), ImportKeymapText(text)}) {
            // The loop would otherwise dereference an empty optional when one of the readers
            // refuses its input.
            ASSERT_TRUE(keymap);
            EXPECT_EQ(keymap->Tables(), expected.Tables());
        }
    }
}

// The existing other.bnd must be reused when saving as "Other", so no second file differing only
// in case may appear beside it. Names that hold a path are turned down, even the full path of a
// key map that exists.
TEST_F(KeymapFileTest, NamesIgnoreCaseAndStayInTheirDirectory)
{
    sandbox.Write(sandbox.ProgramPath("jConfig/other.bnd"), "");
    ASSERT_TRUE(SaveKeymapFile(Sample(), "Other"));
    ASSERT_TRUE(SaveKeymapFile(Sample(), "mine"));
    EXPECT_THAT(KeymapNames(), ElementsAre("Mine", "Other"));
    EXPECT_FALSE(FileExists(sandbox.ProgramPath("jConfig/Other.BND")));

    EXPECT_FALSE(LoadKeymapFile("/" + path));
    EXPECT_EQ(KeymapFilePath("/tmp/x"), "");
    for (const char* name : {"", "..", ".x", "../x", "a/b", "a./b", "a b"})
        EXPECT_FALSE(IsValidKeymapName(name)) << name;
}

// Within each table the bindings come out by command number: FileNew (1001) before FileSave
// (1004), and Undo (1202) before None (2000). None has no name, so its line ends in a blank after
// the modifiers.
TEST(KeymapText, IsSortedByCommandAndReadsBack)
{
    const std::string text = "1 0 1\r\n2\r\n"
                             "0000 000 00002\r\n0113 000 FileNew\r\n0083 002 FileSave\r\n"
                             "0075 002 00002\r\n0083 002 Undo\r\n0113 000 \r\n";
    EXPECT_EQ(ExportKeymapText(Sample()), text);
    EXPECT_EQ(ExportKeymapText(ImportKeymapText(text).value()), text);
}

// The text gives one flag, and the other two become true. Ctrl+S has three lines, the first
// without a command; that line must not claim the key, or the FileSave further down would come too
// late. The count of 4 covers such lines too.
TEST(KeymapText, ForgivesLooseLinesAndUnknownCommands)
{
    const KeyBindingMap keymap =
        ImportKeymapText("0\n1\n\n0 0 4\n83 2\n83 2 filesave\n 83\t2  FileSave\n113 0 Nothing").value();
    EXPECT_EQ(keymap.Flags(), (KeymapFlags{false, true, true}));
    EXPECT_EQ(keymap.LookupInTable(NoPrefix, CtrlS), CommandId::FileSave);
    EXPECT_EQ(keymap.LookupInTable(NoPrefix, F2), CommandId::None);
}

// The second check would expose a duplicate that is merely hidden from lookup. The export sorts by
// command, so a surviving FileNew (1001) would be written before Undo (1202) and win when the text
// is read back.
TEST(KeymapText, AKeyThatIsListedTwiceKeepsItsFirstCommandAlone)
{
    const KeyBindingMap keymap = ImportKeymapText("1\n1\n0 0 2\n83 2 Undo\n83 2 FileNew").value();
    EXPECT_EQ(keymap.BindingText(CommandId::FileNew), "");
    EXPECT_EQ(ImportKeymapText(ExportKeymapText(keymap))->LookupInTable(NoPrefix, CtrlS), CommandId::Undo);
}

// The cases go from a missing table count to counts larger than what follows, then to keys that
// are no number or, like 99999, do not fit in 16 bits.
TEST(KeymapText, RefusesWhatIsMalformed)
{
    for (const char* text :
         {"", "1 1 1\n", "int main()\n{\n}\n", "1 1 1\n-1\n", "1 1 1\n2\n0 0 0\n", "1 1 1\n1\n0 0\n",
          "1 1 1\n1\n0 0 2\n83 2 Undo\n", "1 1 1\n1\n0 0 1\nS 2 Undo\n", "1 1 1\n1\n0 0 1\n99999 2 Undo\n"})
        EXPECT_FALSE(ImportKeymapText(text)) << text;
}

} // namespace
} // namespace jarv
