/*
 * Checks the key map: binding and unbinding, translating keys with and without a prefix, the
 * limits on its size, and the texts for keys in menus and prefix lists. A key with a prefix lives
 * in that prefix's own table, and TranslateKey remembers the pending prefix from one call to the
 * next, so the order of the calls matters. The file tests write into the sandbox and load from
 * there.
 */
#include "editor/keys/KeyBindingMap.h"

#include "editor/keys/KeymapFile.h"
#include "kit/system/FileSystem.h"
#include "kit/ui/KitMenu.h"
#include "resources/Menus.h"
#include "support/TextTest.h"

#include <gmock/gmock.h>

namespace jarv {
namespace {

using enum Modifiers;
using testing::ElementsAre;

constexpr KeyStroke CtrlK{CharacterKey('K'), Ctrl};
constexpr KeyStroke CtrlS{CharacterKey('S'), Ctrl};
constexpr KeyStroke F2{FunctionKey(2)};

class KeyBindingMapTest : public test::TextTest {
protected:
    // Returns nothing because ASSERT_TRUE needs a void function. A failure here leaves only this
    // helper, and the test goes on.
    void WritePrefixes(std::string_view text)
    {
        ASSERT_TRUE(WriteFile(sandbox.ProgramPath("jConfig/prefix.dat"), text));
    }
};

TEST_F(KeyBindingMapTest, APrefixSwitchesTablesUntilItIsCleared)
{
    KeyBindingMap keymap = KeyBindingMap::Default();
    ASSERT_TRUE(keymap.BindKey(CtrlK, {CtrlS, CommandId::FileSaveAll}));
    ASSERT_TRUE(keymap.BindKey(CtrlK, {CtrlK, CommandId::LineCut}));

    EXPECT_EQ(keymap.TranslateKey({}), CommandId::None);
    EXPECT_EQ(keymap.TranslateKey(CtrlS), CommandId::FileSave);
    EXPECT_EQ(keymap.TranslateKey(CtrlK), CommandId::PrefixPending);
    // An unbound key yields None but does not end the prefix, and neither does a bound one. Ctrl+K
    // is therefore looked up in its own table below and means LineCut.
    EXPECT_EQ(keymap.TranslateKey({Key::Left}), CommandId::None);
    EXPECT_EQ(keymap.TranslateKey(CtrlS), CommandId::FileSaveAll);
    EXPECT_EQ(keymap.TranslateKey(CtrlK), CommandId::LineCut);
    keymap.ClearPrefix();
    EXPECT_EQ(keymap.TranslateKey(CtrlS), CommandId::FileSave);
}

TEST_F(KeyBindingMapTest, APrefixKeyCannotBeBoundUntilItsLastBindingIsGone)
{
    KeyBindingMap keymap;
    ASSERT_TRUE(keymap.BindKey(CtrlK, {F2, CommandId::FileSave}));
    EXPECT_FALSE(keymap.BindKey(NoPrefix, {CtrlK, CommandId::LineCut}));

    // F2 is bound only behind Ctrl+K, so there is nothing to unbind without the prefix. Removing
    // that last binding makes Ctrl+K an ordinary key again.
    EXPECT_FALSE(keymap.UnbindKey(NoPrefix, F2));
    EXPECT_TRUE(keymap.UnbindKey(CtrlK, F2));
    EXPECT_TRUE(keymap.BindKey(NoPrefix, {CtrlK, CommandId::LineCut}));
    EXPECT_EQ(keymap.TranslateKey(CtrlK), CommandId::LineCut);
}

TEST_F(KeyBindingMapTest, AFullKeymapTakesOnlyRebindings)
{
    // Starts at key 1, since an empty key stroke stands for no key.
    const auto nthStroke = [](int n) { return KeyStroke{static_cast<Key>(n + 1), Alt}; };
    KeyBindingMap keymap;
    for (int n = 0; n < 27; ++n)
        ASSERT_TRUE(keymap.BindKey(nthStroke(n), {F2, CommandId::Undo}));
    // With F2 from the loop above, these 499 keys bring the first prefix's table to 500 bindings.
    // A new prefix and a new key are then both refused, while F2 can still get another command.
    for (int n = 1; n < 500; ++n)
        ASSERT_TRUE(keymap.BindKey(nthStroke(0), {nthStroke(n), CommandId::Undo}));

    EXPECT_FALSE(keymap.BindKey(CtrlK, {F2, CommandId::Undo}));
    EXPECT_FALSE(keymap.BindKey(nthStroke(0), {CtrlS, CommandId::Undo}));
    EXPECT_TRUE(keymap.BindKey(nthStroke(0), {F2, CommandId::Redo}));
    EXPECT_EQ(keymap.LookupInTable(nthStroke(0), F2), CommandId::Redo);
}

TEST_F(KeyBindingMapTest, KeysHaveTexts)
{
    // A key without a name leaves just its modifiers, as in "Shift+". Modifier combinations that
    // are not supported, such as Ctrl with Alt, give no text at all.
    const std::pair<KeyStroke, std::optional<std::string>> cases[] = {
        {{CharacterKey('C'), Ctrl}, "Ctrl+C"},
        {{Key::Add}, "Plus"},
        {{Key::PageUp, Alt | Shift}, "Alt+Shift+Prior"},
        {{Key{0xBC}, Ctrl | Shift}, "Ctrl+Shift+,"},
        {{Key{0xFE}, Shift}, "Shift+"},
        {{Key::F1, Ctrl | Alt}, std::nullopt},
        {{Key::F1, Modifiers{900}}, std::nullopt},
    };
    for (const auto& [stroke, text] : cases)
        EXPECT_EQ(KeyText(stroke), text);
}

TEST_F(KeyBindingMapTest, MenusShowTheFirstKeyOfTheCommandsThatHaveHints)
{
    KeyBindingMap keymap = KeyBindingMap::Default();
    ASSERT_TRUE(keymap.BindKey(CtrlK, {F2, CommandId::FileSaveAs}));
    ASSERT_TRUE(keymap.BindKey({Key::F1, Shift}, {F2, CommandId::FileExit}));
    ASSERT_TRUE(SaveKeymapFile(keymap, "mine"));
    KitMenu menu({{MenuId(CommandId::MarkCopyEx), "C&opy\tPlus"},
                  {MenuId(CommandId::FileClose), "&Close\tCtrl+Minus"},
                  {MenuId(CommandId::FileSaveAs), "Save &As"},
                  {MenuId(CommandId::FileExit), "E&xit"},
                  {},
                  {MenuId(CommandId::ToolsExecute15), "Lint"},
                  {MenuId(CommandId::MarkSelectAll), "&Select All"},
                  {MenuId(CommandId::ProjectClose), "&Close\t'Makefile'"}});

    // The map is loaded back from the file saved above, so the bindings must survive that too.
    // FileClose has no key and loses its old hint, while the text after the tab in the
    // ProjectClose item is no hint and stays. The prefix of FileExit adds no text, which leaves
    // "F2" alone.
    KeyBindingMap::FromName("mine").value().UpdateMenuHints(menu);

    std::vector<std::string> texts;
    for (const MenuItem& item : menu.Items())
        texts.push_back(item.text);
    EXPECT_THAT(texts, ElementsAre("C&opy\tCtrl+C", "&Close", "Save &As\tCtrl+K F2", "E&xit\tF2", "",
                                   "Lint\tCtrl+Shift+F15", "&Select All", "&Close\t'Makefile'"));
}

TEST_F(KeyBindingMapTest, PrefixNamesComeFromTheirFile)
{
    // An entry needs a name and two numbers, here the key and its modifiers, so "75 2" is Ctrl+K.
    // Lines starting with ; # or / and incomplete ones are skipped, and names are cut to nine
    // characters.
    WritePrefixes("; No 1 2\r\n#No 1 2\n/No 1 2\n\nShort 75\nWords and more\n  CtrlK\t75 2\r\nAVeryLongName "
                  "81 2\nPlain 113 0");
    const PrefixKeyTable table = PrefixKeyTable::Load();
    std::vector<std::string> names;
    for (const auto& entry : table.Entries())
        names.push_back(entry.name);
    EXPECT_THAT(names, ElementsAre("(None)", "CtrlK", "AVeryLong", "Plain"));
    EXPECT_EQ(table.PrefixText(CtrlK), "CtrlK ");
    EXPECT_EQ(table.PrefixText(F2), "");

    std::string many;
    for (int key = 1; key <= 40; ++key)
        many += "P " + std::to_string(key) + " 2\n";
    WritePrefixes(many);
    // Of the 40 prefixes 27 are kept, as many as a key map takes, and "(None)" makes 28. Without
    // the file only "(None)" is left.
    EXPECT_EQ(PrefixKeyTable::Load().Entries().size(), 28u);

    ASSERT_TRUE(RemoveFile(sandbox.ProgramPath("jConfig/prefix.dat")));
    EXPECT_EQ(PrefixKeyTable::Load().Entries().size(), 1u);
}

} // namespace
} // namespace jarv
