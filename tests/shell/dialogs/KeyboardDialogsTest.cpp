/*
 * Drives the dialogs for keymaps with keys and clicks, and checks the status line, the keymap
 * files and the keys that work afterwards. InOptions opens the outer dialog, and CreateMine and
 * EditMine open the one for a single keymap from inside it. An inner dialog or question has to be
 * expected before the click that brings it up. Keymaps are files in the configuration folder, so
 * the tests prepare and compare them there directly.
 */
#include "resources/dialogs/KeyboardDialogs.h"

#include "editor/CommandContext.h"
#include "editor/keys/KeymapFile.h"
#include "kit/system/FileSystem.h"
#include "resources/Menus.h"
#include "support/EditorTest.h"
#include "text/services/Messages.h"
#include "text/services/Options.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace jarv {
namespace {

namespace options = KeyboardOptionsControl;
namespace binding = KeyBindingControl;
using test::DialogDriver;
using testing::Contains;
using testing::ElementsAre;

using Work = std::function<void(DialogDriver&)>;

class KeyboardDialogsTest : public test::EditorTest {
protected:
    KeyboardDialogsTest() { Start(); }

    /// Cancels the dialog if the work leaves it open.
    void InOptions(const Work& work)
    {
        // The work is held by reference, so the dialog must have come and gone before this method
        // returns.
        user.ExpectDialog("Keyboard Options", [&](DialogDriver& dialog) {
            work(dialog);
            if (dialog.IsOpen())
                dialog.Click(DialogButton::Cancel);
        });
        Context().ExecuteCommand(CommandId::OptionsKeyboard);
    }

    // The question and the inner dialog come up during the click on New, so both are expected
    // first. Answer::No starts from an empty keymap, Answer::Yes from a copy of the default one.
    void CreateMine(DialogDriver& dialog, Answer copyDefaults, const Work& work)
    {
        user.ExpectMessageBox("as a template", copyDefaults);
        user.ExpectDialog("New Keymap", work);
        dialog.Fill(options::Name, "mine");
        dialog.Click(options::New);
    }

    // Needs a keymap called Mine in the list, which SaveMine puts there if it runs before the
    // dialog opens.
    void EditMine(const Work& work)
    {
        InOptions([&](DialogDriver& dialog) {
            user.ExpectDialog("Edit Keymap", work);
            dialog.DoubleClick(options::Keymaps, "Mine");
        });
    }

    // Without an argument it saves the default keymap; {} saves one without any keys.
    void SaveMine(const KeyBindingMap& keymap = KeyBindingMap::Default())
    {
        ASSERT_TRUE(SaveKeymapFile(keymap, "Mine"));
    }
    void ExpectStatus(Text text) { EXPECT_EQ(StatusLine(), LoadMessage(text)); }
    std::string ConfigPath(const std::string& name) const { return sandbox.ProgramPath("jConfig/" + name); }

    // Gives an empty string where nothing is selected, which is how the tests see that a key has
    // no function.
    static std::string SelectedItem(const DialogDriver& dialog, int id)
    {
        const auto row = dialog.Selection(id);
        return row ? dialog.Items(id)[*row] : "";
    }
};

TEST_F(KeyboardDialogsTest, AKeymapIsMadeByPressingKeysThenUsedExportedAndImported)
{
    InOptions([&](DialogDriver& dialog) {
        CreateMine(dialog, Answer::No, [&](DialogDriver& keys) {
            // The dialog opens with the key field ready, so a pressed key is the one that the next
            // choice of a function binds.
            user.Press("F2");
            keys.Select(binding::Functions, "MoveLineEnd");
            // From here on keys are bound as the second of a pair: Ctrl+S counts after Ctrl+K
            // only.
            keys.Select(binding::Prefix, "Ctrl+K");
            user.Press("Ctrl+S");
            keys.Select(binding::Functions, "FileSave");
            EXPECT_EQ(StatusLine(), "Key is now bounded to the 'FileSave' function");
            keys.Click(binding::AllowCuaMarking);
            keys.Click(binding::Update);
        });
        EXPECT_THAT(dialog.Items(options::Keymaps), ElementsAre("<Default Keymap>", "Mine"));
        EXPECT_FALSE(dialog.IsEnabled(options::New) || dialog.IsEnabled(options::Ok));
        dialog.Select(options::Keymaps, "Mine");
        dialog.Click(options::Export);

        // Imports the file that was just exported, so the keymap used from here on has been
        // through both.
        user.ExpectFileDialog("Keymap Import File", {ConfigPath("Mine.JXP")});
        dialog.Fill(options::Name, "copy");
        dialog.Click(options::Import);
        ExpectStatus(Text::KeymapImported);
        dialog.Select(options::Keymaps, "Copy");
        dialog.Click(options::Ok);
    });
    // K is 75 and S is 83, as in ASCII, and both stand with 002 for Ctrl, while F2 stands with
    // 000. The keymap was begun empty, so there are no other keys in it.
    EXPECT_EQ(ReadFile(ConfigPath("Mine.JXP")), "0 1 1\r\n2\r\n0000 000 00001\r\n0113 000 MoveLineEnd\r\n"
                                                "0075 002 00001\r\n0083 002 FileSave\r\n");
    EXPECT_THAT(MenuItems(MenuName::File), Contains("(Save)\tCtrl+K Ctrl+S"));

    Restart();
    Open("a.txt", "one\n");
    // The "!" lands behind "one" only if F2 moved to the end of the line, and reaches the file
    // only if the pair of keys saved it.
    user.Press("F2");
    user.Type("!");
    user.Press("Ctrl+K Ctrl+S");
    EXPECT_EQ(sandbox.Read("a.txt"), "one!\n");
}

TEST_F(KeyboardDialogsTest, TheKeyFieldTakesEveryKeyButTab)
{
    SaveMine();
    EditMine([&](DialogDriver& keys) {
        user.Press("Ctrl+Alt+F5");
        EXPECT_EQ(SelectedItem(keys, binding::KeyCode), "VK_F5");
        EXPECT_TRUE(keys.IsChecked(binding::Control) && keys.IsChecked(binding::Alt) &&
                    !keys.IsChecked(binding::Shift));
        ExpectStatus(Text::KeyNotBound);

        // Keys that a dialog would commonly take for itself, to close, move or ask for help. Here
        // they must be looked up in the keymap like any other.
        const std::pair<const char*, const char*> cases[] = {{"Escape", "MarkHide"},
                                                             {"Return", "Enter"},
                                                             {"Alt+C", "MarkColumnToggle"},
                                                             {"Down", "MoveLineDown"},
                                                             {"F1", "HelpIndex"}};
        for (const auto& [chord, function] : cases) {
            user.Press(chord);
            EXPECT_EQ(SelectedItem(keys, binding::Functions), function);
        }
        // The last key was F1. Adding Ctrl by its box looks the key up again, now as Ctrl+F1.
        keys.Click(binding::Control);
        EXPECT_EQ(SelectedItem(keys, binding::Functions), "HelpQuickHelp");

        // The click has moved the focus to a box, and Tab must be pressed in the key field.
        keys.Focus(binding::KeyCode);
        user.Press("Tab");
        EXPECT_EQ(keys.FocusedControl(), binding::Shift);
        keys.Click(DialogButton::Cancel);
    });
}

TEST_F(KeyboardDialogsTest, ARemovedKeyCanBePressedAndBoundAgain)
{
    SaveMine();
    EditMine([&](DialogDriver& keys) {
        user.Press("F3");
        keys.Click(binding::Remove);
        ExpectStatus(Text::KeyRemoved);
        // Removing the key has emptied the field as well, so a function has nothing to go to until
        // F3 is pressed again.
        keys.Select(binding::Functions, "Undo");
        ExpectStatus(Text::NoKeyToBind);
        user.Press("F3");
        keys.Select(binding::Functions, "Undo");
        keys.Click(binding::Update);
    });
    EXPECT_EQ(LoadKeymapFile("Mine").value().LookupInTable(NoPrefix, {FunctionKey(3)}), CommandId::Undo);
}

TEST_F(KeyboardDialogsTest, ARefusedBindingIsNotShownAsBound)
{
    KeyBindingMap full;
    // Ctrl+Q and the 499 keys with Alt make 500 in the table without a prefix, which leaves no
    // room for another.
    ASSERT_TRUE(full.BindKey(NoPrefix, {{CharacterKey('Q'), Modifiers::Ctrl}, CommandId::FileExit}));
    for (int key = 1; key < 500; ++key)
        ASSERT_TRUE(full.BindKey(NoPrefix, {{static_cast<Key>(key), Modifiers::Alt}, CommandId::Undo}));
    SaveMine(full);

    EditMine([&](DialogDriver& keys) {
        // Two reasons for a refusal: Ctrl+Q cannot begin a pair while it has a function of its
        // own, and the table without a prefix is full.
        for (const auto& [prefix, refusal] :
             {std::pair{"Ctrl+Q", Text::KeyIsPrimary}, {"(None)", Text::BindFailed}}) {
            keys.Select(binding::Prefix, prefix);
            user.Press("F2");
            keys.Select(binding::Functions, "Redo");
            ExpectStatus(refusal);
            EXPECT_EQ(SelectedItem(keys, binding::Functions), "");
        }
        // Saves in spite of the refusals, so that the comparison below would find a binding that
        // had slipped in.
        keys.Click(binding::Update);
    });
    EXPECT_EQ(LoadKeymapFile("Mine").value().Tables(), full.Tables());
}

TEST_F(KeyboardDialogsTest, AKeymapThatCannotBeSavedKeepsItsDialogOpen)
{
    InOptions([&](DialogDriver& dialog) {
        CreateMine(dialog, Answer::Yes, [&](DialogDriver& keys) {
            // A folder of the same name stands where the file should go, so it cannot be written.
            // Once it is gone, the same dialog saves with its contents intact.
            ASSERT_TRUE(MakeDirectory(ConfigPath("Mine.BND")));
            keys.Click(binding::Update);
            EXPECT_EQ(StatusLine(), LoadFormattedMessage(Text::InfoFileCreateFailed, "Mine"));
            ASSERT_TRUE(keys.IsOpen());
            std::filesystem::remove(ConfigPath("Mine.BND"));
            keys.Click(binding::Update);
        });
    });
    EXPECT_EQ(LoadKeymapFile("Mine").value().Tables(), KeyBindingMap::Default().Tables());
}

TEST_F(KeyboardDialogsTest, NoKeymapIsLostToANewOneOrABadImport)
{
    SaveMine();
    const auto saved = ReadFile(ConfigPath("Mine.BND"));
    InOptions([&](DialogDriver& dialog) {
        // Differs from the saved name in case alone and must still count as the same keymap.
        dialog.Fill(options::Name, "MINE");
        user.ExpectMessageBox("already exists", Answer::No);
        dialog.Click(options::New);

        user.ExpectMessageBox("already exists", Answer::Yes);
        // The third line announces two keys and one follows, so the file is cut short. The user
        // has agreed to replace Mine, and yet the saved file must survive.
        user.ExpectFileDialog("Keymap Import File",
                              {sandbox.Write("cut.key", "1 1 1\n1\n0 0 2\n83 2 Undo\n")});
        dialog.Click(options::Import);
        ExpectStatus(Text::KeymapImportFailed);
    });
    EXPECT_EQ(ReadFile(ConfigPath("Mine.BND")), saved);
}

TEST_F(KeyboardDialogsTest, ANameCannotLeadOutOfTheConfigurationDirectory)
{
    InOptions([&](DialogDriver& dialog) {
        dialog.Fill(options::Name, "/tmp/x");
        // Both buttons would make a file from the name, so both have to refuse a path and send the
        // user back to the field.
        for (const int button : {options::New, options::Import}) {
            dialog.Click(button);
            ExpectStatus(Text::InvalidKeymapName);
            EXPECT_EQ(dialog.FocusedControl(), options::Name);
        }
    });
}

TEST_F(KeyboardDialogsTest, AKeymapOfALongNameIsShownWholeAsTheCurrentOne)
{
    ASSERT_TRUE(SaveKeymapFile({}, "AVeryLongKeymapNameForTesting"));
    // Set directly in the options; the restart makes the editor take it up.
    TheOptions->Keymap = "AVeryLongKeymapNameForTesting";
    Restart();
    InOptions([&](DialogDriver& dialog) {
        EXPECT_EQ(dialog.TextOf(options::Current), "AVeryLongKeymapNameForTesting");
        EXPECT_TRUE(dialog.ShowsAllOf(options::Current));
    });
}

TEST_F(KeyboardDialogsTest, TheDefaultKeymapCannotBeChangedAndStandsInForOneThatIsGone)
{
    // An empty keymap, in which Ctrl+S does nothing. This makes it visible below when the default
    // keymap takes over.
    SaveMine({});
    ASSERT_TRUE(SaveKeymapFile({}, "Other"));
    TheOptions->Keymap = "mine";
    Restart();

    InOptions([&](DialogDriver& dialog) {
        dialog.Select(options::Keymaps, DefaultKeymapName);
        dialog.Click(options::Edit);
        ExpectStatus(Text::CannotEditDefaultKeymap);
        dialog.Click(options::Delete);
        ExpectStatus(Text::CannotDeleteDefaultKeymap);

        EXPECT_EQ(dialog.TextOf(options::Current), "mine");
        dialog.Select(options::Keymaps, "Mine");
        dialog.Click(options::Delete);
        EXPECT_THAT(dialog.Items(options::Keymaps), ElementsAre(DefaultKeymapName, "Other"));
        EXPECT_EQ(dialog.TextOf(options::Current), DefaultKeymapName);
        // The running editor has changed over too, while the dialog is still open.
        EXPECT_EQ(Context().Keymap().BindingText(CommandId::FileSave), "Ctrl+S");

        // The file goes while its name is still in the list. Neither Edit nor Ok may then use it,
        // and the dialog stays open.
        ASSERT_TRUE(RemoveFile(ConfigPath("Other.BND")));
        dialog.Select(options::Keymaps, "Other");
        dialog.Click(options::Edit);
        dialog.Click(options::Ok);
        EXPECT_TRUE(dialog.IsOpen());
    });
    // The dialog was cancelled, yet the option does not go back to the deleted keymap.
    EXPECT_EQ(TheOptions->Keymap, DefaultKeymapName);
}

} // namespace
} // namespace jarv
