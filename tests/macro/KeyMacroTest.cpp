/*
 * Drives key macros through a running editor: recording, playing, repeating, saving, loading and
 * the menu of named macros. Keys are pressed as a user would, and the results are read from the
 * document, the status line, the menu and the files. Dialogs are answered by expectations that
 * must be registered before the command that opens them. Text typed during recording also goes
 * into the document, so an expected text often holds the recorded input once more than it was
 * played.
 */
#include "controls/bars/StatusPanel.h"
#include "editor/CommandContext.h"
#include "editor/EditorFrame.h"
#include "editor/keys/KeyBindingMap.h"
#include "macro/keys/KeyMacroFile.h"
#include "resources/Menus.h"
#include "resources/dialogs/MacroDialogs.h"
#include "support/EditorTest.h"

#include <gmock/gmock.h>

#include <utility>

namespace jarv {
namespace {

using namespace std::string_literals;
using test::DialogDriver;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

constexpr std::size_t HeaderSize = 140;

KeyMacroEvent Typed(char character)
{
    return TypedCharacter{character, Modifiers::None};
}

class KeyMacroTest : public test::EditorTest {
protected:
    // F7 both starts and ends a recording, so the chords must not contain it.
    void Record(std::string_view chords) { user.Press("F7 " + std::string(chords) + " F7"); }

    bool ShowsRecording()
    {
        return !Frame().GetStatusPanel().Pane(StatusPanel::Field::Recording).GetText().empty();
    }

    std::string WriteMacro(std::string_view name, const KeyMacroEvents& events)
    {
        EXPECT_TRUE(WriteKeyMacroFile(sandbox.Path(name), events));
        return sandbox.Path(name);
    }

    bool Load(const std::string& path)
    {
        // The result is that of the load command, which can succeed without replacing the current
        // macro.
        user.ExpectFileDialog("Load Macro", {path});
        return Run(CommandId::MacroLoad);
    }

    bool Repeat(const std::string& count)
    {
        user.ExpectDialog("Repeated Playback", [this, count](DialogDriver&) { user.Type(count + "\n"); });
        return Run(CommandId::MacroRepeat);
    }
};

TEST_F(KeyMacroTest, RecordsPlaysAndRepeats)
{
    Open("a.txt", "1\n2\n3\n4\n5\n6\n");
    EXPECT_FALSE(Repeat("3"));
    EXPECT_EQ(StatusLine(), "No macro recorded!");

    user.Press("F7");
    EXPECT_EQ(StatusLine(), "Macro recording started");
    EXPECT_TRUE(ShowsRecording());
    // The refused F8 does not become part of the recording. What is kept is x, Left and Down,
    // which marks a line and moves to the start of the next.
    user.Press("X F8");
    EXPECT_EQ(StatusLine(), "Can't playback macro while recording!");
    user.Press("Left Down F7");
    EXPECT_EQ(StatusLine(), "Macro recording complete");
    EXPECT_FALSE(ShowsRecording());

    user.Press("F7 F7");
    EXPECT_EQ(StatusLine(), "Macro recording was cancelled");
    user.Press("F8");
    EXPECT_EQ(StatusLine(), "Macro playback complete");
    EXPECT_TRUE(Repeat("3"));
    EXPECT_EQ(DocumentText(), "x1\nx2\nx3\nx4\nx5\n6\n");
}

TEST_F(KeyMacroTest, ShiftMarksArePlayedBack)
{
    Open("a.txt", "abc\ndef\n");
    // Recording removes ab from the first line and playing removes de from the second, which works
    // only if Shift was kept with the arrow keys.
    Record("Shift+Right Shift+Right Delete Down");
    user.Press("F8");
    EXPECT_EQ(DocumentText(), "c\nf\n");
}

TEST_F(KeyMacroTest, SavesAndLoads)
{
    Open("a.txt", "");
    EXPECT_FALSE(Run(CommandId::MacroSave));
    Record("A Return");
    user.ExpectFileDialog("Save Macro", {sandbox.Path("m.mac")});
    EXPECT_TRUE(Run(CommandId::MacroSave));
    // An event takes eight bytes. A character stands in the first four, a command number in the
    // two bytes at 4, and the value at 6 tells them apart: 0 for the letter a, 1 for the command.
    EXPECT_EQ(sandbox.Read("m.mac").substr(HeaderSize), "a\0\0\0\0\0\0\0"
                                                        "\0\0\0\0\xB4\x04\1\0"s);

    // Loading in the middle of a recording ends it and discards the recorded b, which stays in the
    // document only because it was typed.
    user.Press("F7 B");
    EXPECT_TRUE(Load(sandbox.Path("m.mac")));
    EXPECT_FALSE(ShowsRecording());
    user.Press("F8");
    EXPECT_EQ(DocumentText(), "a\nba\n\n");
}

TEST_F(KeyMacroTest, AFileThatGivesNoEventsLeavesTheMacro)
{
    Open("a.txt", "");
    Record("K");
    WriteMacro("m.mac", {Typed('a'), Typed('b')});
    const std::string sound = sandbox.Read("m.mac");
    const std::string path = sandbox.Path("m.mac");
    const auto changed = [&](std::size_t at, char byte) {
        return std::string(sound).replace(at, 1, 1, byte);
    };

    for (const std::string& content :
         {sound.substr(0, sound.size() - 1), changed(HeaderSize + 14, 2), "text"s}) {
        sandbox.Write("m.mac", content);
        user.Wait(10'000);
        EXPECT_FALSE(Load(path));
        EXPECT_EQ(StatusLine(),
                  "The '" + path + "' information file is of an unknown format or has been corrupted.");
    }
    // A file without events and one of version 91.00 load without complaint, yet they leave the
    // macro alone.
    for (const std::string& content : {sound.substr(0, HeaderSize), changed(sound.find("01.00"), '9')}) {
        sandbox.Write("m.mac", content);
        EXPECT_TRUE(Load(path));
    }
    user.Press("F8");
    // One k was typed while recording and one was played, so none of the five loads replaced the
    // macro.
    EXPECT_EQ(DocumentText(), "kk\n");
}

TEST_F(KeyMacroTest, WhatIsBeingPlayedSurvivesLoadingAndRecording)
{
    Open("a.txt", "");
    const std::string inner = WriteMacro("inner.mac", {Typed('i')});
    // The macro replaces itself while it runs, so playback must not depend on the stored events.
    // The play command inside it does nothing, and the unknown command 9999 does not stop it.
    Load(WriteMacro("outer.mac", {Typed('<'), CommandId::MacroLoad, CommandId::MacroPlay,
                                  CommandId::MacroRecordSet, static_cast<CommandId>(9999), Typed('>')}));
    user.ExpectFileDialog("Load Macro", {inner});
    user.Press("F8");
    EXPECT_TRUE(ShowsRecording());
    // The played > was not recorded, so F7 ends an empty recording and F8 plays the loaded inner
    // macro.
    user.Press("F7 F8");
    EXPECT_EQ(DocumentText(), "<>i\n");
}

TEST_F(KeyMacroTest, PlayingOutlivesItsDocumentAndEndsWithTheProgram)
{
    Open("a.txt", "");
    // The x comes when no document is open. FileExit has to end the remaining events and also the
    // two billion rounds, or the test would not finish.
    Load(WriteMacro("m.mac",
                    {CommandId::FileClose, Typed('x'), CommandId::FileNew, CommandId::FileExit, Typed('y')}));
    EXPECT_FALSE(Repeat("2000000000"));
    EXPECT_TRUE(HasExited());
}

class MacroMenuTest : public KeyMacroTest {
protected:
    void Edit(const std::function<void(DialogDriver&)>& work)
    {
        // The dialog is left with Cancel, which only closes it: additions and deletions made
        // before still count.
        user.ExpectDialog("Macro Options", [&](DialogDriver& dialog) {
            work(dialog);
            dialog.Click(DialogButton::Cancel);
        });
        Run(CommandId::OptionsMacros);
    }

    static void Enter(DialogDriver& dialog, std::string_view text, std::string_view file,
                      int button = MacroOptionsControl::Add)
    {
        dialog.Fill(MacroOptionsControl::MacroFile, file);
        dialog.Fill(MacroOptionsControl::MenuText, text);
        dialog.Click(button);
    }

    /// What follows the items that the menu always has.
    std::vector<std::string> Entries()
    {
        const auto items = MenuItems(MenuName::Macros);
        // The menu must have at least eight items, or this range would be invalid. A separator
        // comes first in the result.
        return {items.begin() + 8, items.end()};
    }

    std::string InfoFile() { return sandbox.ProgramPath("jConfig/JarvMac.INF"); }
};

TEST_F(MacroMenuTest, EntriesAreKeptListedAndPlayed)
{
    Start();
    for (const char name : "abcde"s)
        WriteMacro(name + ".mac"s, {Typed(name)});
    Edit([&](DialogDriver& dialog) {
        for (const std::string name : {"a", "b", "c", "d"})
            Enter(dialog, name, name + ".mac");
        user.ExpectFileDialog("Load Macro", {sandbox.Path("e.mac")});
        // Find fills in the file chosen in the next dialog, and the name typed after it, ended
        // with Enter, adds the entry.
        dialog.Click(MacroOptionsControl::Find);
        user.Type("e\n");
    });
    // Parentheses mark disabled items, since no document is open yet. The shortcuts follow the
    // position in the menu.
    EXPECT_THAT(Entries(), ElementsAre("-", "(a)\tAlt+Shift+F1", "(b)\tAlt+Shift+F2", "(c)\tAlt+Shift+F3",
                                       "(d)\tAlt+Shift+F4", "(e)\tAlt+Shift+F5"));
    // One byte for the count and 297 for each entry follow the header, so five entries make 1626
    // bytes.
    EXPECT_EQ(sandbox.Read(InfoFile()).size(), HeaderSize + 1 + 5 * 297);

    Restart();
    EXPECT_THAT(MenuItems(MenuName::Macros), IsSupersetOf({"Execute Script...", "(Load...)"}));
    Open("t.txt", "");
    EXPECT_THAT(MenuItems(MenuName::Macros), IsSupersetOf({"Load...", "(Save...)", "e\tAlt+Shift+F5"}));

    // A macro played from the menu becomes the current one, so F8 plays e again and Save becomes
    // available.
    user.Press("Alt+Shift+F2 Alt+Shift+F5 F8");
    EXPECT_EQ(DocumentText(), "bee\n");
    EXPECT_THAT(MenuItems(MenuName::Macros), IsSupersetOf({"Save..."}));
    // There are five entries, so the sixth command has nothing to play.
    EXPECT_FALSE(Run(CommandId::MacroExecute6));
    EXPECT_EQ(StatusLine(), "Unexpected Jarv error at File: jfwmac01 Line: 203");
}

TEST_F(MacroMenuTest, EntriesAreReplacedUpdatedAndDeleted)
{
    using namespace MacroOptionsControl;
    Open("t.txt", "");
    const std::string file = WriteMacro("m.mac", {});
    Edit([&](DialogDriver& dialog) {
        Enter(dialog, "one", file);
        Enter(dialog, "two", file);
        // Add is disabled again once an entry has been taken over.
        EXPECT_FALSE(dialog.IsEnabled(Add));

        // Agreeing to replace an entry is not enough, because the new file must load as well.
        // Declining also leaves the list as it was.
        user.ExpectMessageBox("already exists", Answer::Yes);
        Enter(dialog, "one", "none.mac");
        EXPECT_EQ(StatusLine(), "Error loading the 'none.mac' macro file.");
        user.ExpectMessageBox("already exists", Answer::No);
        Enter(dialog, "one", file);
        EXPECT_THAT(dialog.Items(List), ElementsAre("one", "two"));

        user.ExpectMessageBox("already exists", Answer::Yes);
        // The fields still hold the declined entry, so a click is enough to offer it again.
        dialog.Click(Add);
        dialog.Select(List, "two");
        EXPECT_EQ(dialog.TextOf(MacroFile), file);
        // Update stays disabled until the selected entry is edited.
        EXPECT_FALSE(dialog.IsEnabled(Update));
        Enter(dialog, "2", file, Update);
    });
    // The renamed entry moves ahead of one, so the shortcuts change hands.
    EXPECT_THAT(Entries(), ElementsAre("-", "2\tAlt+Shift+F1", "one\tAlt+Shift+F2"));

    Edit([&](DialogDriver& dialog) {
        dialog.Select(List, "2");
        dialog.Click(Delete);
        dialog.Select(List, "one");
        // The Delete key removes the entry only through the list, so the list needs the focus.
        dialog.Focus(List);
        user.Press("Delete");
    });
    EXPECT_THAT(Entries(), ElementsAre("-"));
}

TEST_F(MacroMenuTest, AMacroPlayedBehindAPrefixKeyIsPlayedWhole)
{
    Open("t.txt", "");
    constexpr KeyStroke CtrlK{CharacterKey('K'), Modifiers::Ctrl};
    for (const auto& [key, command] : {std::pair{'P', CommandId::MacroPlay},
                                       {'R', CommandId::MacroRepeat},
                                       {'1', CommandId::MacroExecute1}})
        ASSERT_TRUE(Context().Keymap().BindKey(CtrlK, {{CharacterKey(key)}, command}));
    const std::string file = WriteMacro("m.mac", {Typed('x'), Typed('y')});
    Edit([&](DialogDriver& dialog) { Enter(dialog, "m", file); });

    Record("A B");
    // Taking the bells resets their count, so the check at the end covers just the keys pressed
    // from here on.
    user.TakeBells();
    user.Press("Ctrl+K P");
    user.ExpectDialog("Repeated Playback", [this](DialogDriver&) { user.Type("2\n"); });
    user.Press("Ctrl+K R Ctrl+K 1");
    // Recording typed ab once, the play key adds one more and the repeat two, before the menu
    // macro adds xy. A first character taken as part of the prefix key would be missing here.
    EXPECT_EQ(DocumentText(), "ababababxy\n");
    EXPECT_EQ(user.TakeBells(), 0);
}

TEST_F(MacroMenuTest, TheMenuHoldsFifteenAndADamagedFileKeepsWhatIsWhole)
{
    Start();
    const std::string file = WriteMacro("m.mac", {});
    Edit([&](DialogDriver& dialog) {
        // The sixteenth entry is the one refused.
        for (int i = 0; i < 16; ++i)
            Enter(dialog, std::to_string(i), file);
        EXPECT_EQ(StatusLine(), "The maximum macro menu count has been reached.");
    });
    EXPECT_EQ(Entries().size(), 1u + 15);

    std::string content = sandbox.Read(InfoFile());
    // The count now says 16 and a copy of the first entry is appended to match it, but the menu
    // still takes 15.
    content[HeaderSize] = 16;
    sandbox.Write(InfoFile(), content + content.substr(HeaderSize + 1, 297));
    Restart();
    EXPECT_EQ(Entries().size(), 1u + 15);

    // The file ends 50 bytes into the third entry. The two whole ones before it are kept and the
    // message is shown as well.
    sandbox.Write(InfoFile(), content.substr(0, HeaderSize + 1 + 2 * 297 + 50));
    Restart();
    EXPECT_THAT(StatusLine(), HasSubstr("'JarvMac.INF' information file is of an unknown format"));
    EXPECT_EQ(Entries().size(), 1u + 2);
}

} // namespace
} // namespace jarv
