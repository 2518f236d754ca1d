/*
 * Drives real dialogs through simulated keys, clicks and scripted answers, and checks help, sizes,
 * positions, histories, lists and file choice. An expectation is registered before the call that
 * opens a modal dialog, because that call returns after the script has closed it. The small sample
 * dialog and frame below supply the controls and record the help topics asked for. State that must
 * outlive a dialog is checked in the ini file, in the options or in the history file.
 */
#include "controls/DeleteKeyListBox.h"
#include "controls/DialogBase.h"
#include "controls/FileDialog.h"
#include "controls/HistoryComboBox.h"
#include "kit/system/FileSystem.h"
#include "kit/ui/KitMdi.h"
#include "support/TextTest.h"

#include <gmock/gmock.h>

namespace jarv::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

constexpr int Combo = 10;
constexpr int List = 11;

DialogLayout SampleLayout()
{
    using namespace layout;
    return {1, "Sample",
            Stack({Label("&Text"), ComboBox(Combo, 20), Label("&List"), ListBox(List, 20, 5),
                   Row({Button(DialogButton::Ok, "OK"), Button(DialogButton::Help, "&Help")})})};
}

// Takes its help number from Find, which the tests below see as topic 54 and as the ini section
// "Dialog54".
struct SampleDialog : DialogBase {
    explicit SampleDialog(KitWindow& parent) : DialogBase(parent, SampleLayout(), HelpNumber::Find) {}

    HistoryComboBox combo{*this, Combo, "Sample.his"};
    DeleteKeyListBox list{*this, List};
};

struct Frame : KitMdiFrame {
    Frame() : KitMdiFrame("Frame") { Show(ShowMode::Normal); }

    // Records the topic instead of showing help, so a test can compare the whole sequence.
    void OnDialogHelp(int number) override { helpNumbers.push_back(number); }

    std::vector<int> helpNumbers;
};

class Dialogs : public TextTest {
protected:
    Frame frame;
    // The file behind the combo box, which tests read or damage directly.
    const std::string history = sandbox.ProgramPath("jConfig/Sample.his");
};

TEST_F(Dialogs, HelpButtonAndF1AskTheFrameForTheTopic)
{
    user.ExpectDialog("Sample", [&](DialogDriver& dialog) {
        // The sample dialog asks twice, once by button and once by F1 from the text field, giving
        // 54 and 54. The file dialog and the plain resource dialog have no topic of their own and
        // give 0 each.
        dialog.Click(DialogButton::Help);
        user.Press("Alt+T F1 Escape");
    });
    EXPECT_FALSE(SampleDialog(frame).RunModal());

    user.ExpectDialog("Open", [&](DialogDriver&) { user.Press("F1 Escape"); });
    OpenFileDialog(frame, "Open").Run();

    user.ExpectDialog("Plain", [&](DialogDriver&) { user.Press("F1 Escape"); });
    KitResourceDialog(frame, {2, "Plain", layout::Button(DialogButton::Ok, "OK")}).RunModal();
    EXPECT_THAT(frame.helpNumbers, ElementsAre(54, 54, 0, 0));
}

TEST_F(Dialogs, FilledLabelsFieldsOfFewCharactersAndListItemsShowTheirWholeText)
{
    constexpr int Note = 12;
    constexpr int Field = 13;
    using namespace layout;
    KitResourceDialog dialog(frame, {2, "Sized",
                                     Stack({Row({Label("Note:"), Label(Note, "", 10)}), Edit(Field, 12),
                                            ListBox(List, 12, 3), Button(DialogButton::Ok, "OK")})});
    KitStatic note(dialog, Note);
    KitEdit field(dialog, Field);
    field.LimitText(12);
    KitListBox list(dialog, List);
    // 300 of a wide letter fit in no control here, so this text serves for each cut-off case.
    const std::string endless(300, 'W');
    list.Add("short");
    list.Add(endless);
    user.ExpectDialog("Sized", [&](DialogDriver& sized) {
        // Both texts must show whole, though the label was laid out for 10 characters and the path
        // is far longer. A text that shows whole has no tooltip.
        for (const std::string text : {"short", "/home/somebody/projects/editor/src/modules/printing.cpp"}) {
            note.SetText(text);
            EXPECT_TRUE(sized.ShowsAllOf(Note)) << text;
            EXPECT_EQ(sized.ToolTipOf(Note), "");
        }
        note.SetText(endless);
        EXPECT_FALSE(sized.ShowsAllOf(Note));
        EXPECT_EQ(sized.ToolTipOf(Note), endless);

        // LimitText keeps 12 of the 300 characters, and the field must be wide enough for 12 of
        // the wide letter.
        sized.Fill(Field, endless);
        EXPECT_EQ(sized.TextOf(Field), std::string(12, 'W'));
        EXPECT_TRUE(sized.ShowsAllOf(Field));

        EXPECT_EQ(sized.ToolTipOf(List, "short"), "");
        EXPECT_EQ(sized.ToolTipOf(List, endless), endless);
        sized.Click(DialogButton::Ok);
    });
    EXPECT_TRUE(dialog.RunModal());
}

TEST_F(Dialogs, ComeBackWhereTheyWereLeftUnlessInLineWithTheFrame)
{
    // Places a dialog at an offset from the frame and ends it, which is when its position is
    // remembered.
    const auto leaveAt = [&](Point offset) {
        SampleDialog dialog(frame);
        dialog.ShowModeless();
        const Rect parent = frame.Bounds();
        dialog.SetBounds(Rect::At({parent.left + offset.x, parent.top + offset.y}, dialog.Bounds().Extent()));
        dialog.EndDialog(false);
    };
    leaveAt({30, 40});
    // Offset 0 across is in line with the frame, so this position is not stored and the 40 from
    // the call before survives.
    leaveAt({0, 90});

    EXPECT_EQ(TheIniFile->ReadInt("Dialog54", "YPos", 0), 40);
    // A new dialog opens at the stored offset from the frame, 30 across and 40 down.
    EXPECT_EQ(SampleDialog(frame).Bounds().Origin(),
              (Point{frame.Bounds().left + 30, frame.Bounds().top + 40}));
}

TEST_F(Dialogs, GrowWithTheirTextsButNotBeyondTheScreenAndShrinkOnlyWhenShownAgain)
{
    constexpr int Note = 12;
    struct Growing : DialogBase {
        explicit Growing(KitWindow& parent)
            : DialogBase(
                  parent,
                  {2, "Growing",
                   layout::Stack({layout::Label(Note, "", 10), layout::Button(DialogButton::Ok, "OK")})},
                  HelpNumber::Find)
        {
            // Filled before the dialog is shown, with twice the 10 characters that the label was
            // laid out for.
            note.SetText(std::string(20, 'W'));
        }

        KitStatic note{*this, Note};
    };
    // Remembered far beyond the corner of the screen.
    constexpr int FarOff = 5000;
    TheIniFile->WriteInt("Dialog54", "XPos", FarOff);
    TheIniFile->WriteInt("Dialog54", "YPos", FarOff);
    // Pushes the dialog another 5000 to the right and down and reads back where it ended up, which
    // is the farthest place allowed. If it was on the screen before, its edges lay no farther out
    // than that. The dialog is left in that corner, so the growth that follows has to move it back
    // inward.
    const auto expectOnTheScreen = [](KitWindow& dialog) {
        const Rect shown = dialog.Bounds();
        dialog.SetBounds(Rect::At({shown.left + FarOff, shown.top + FarOff}, shown.Extent()));
        const Rect farthest = dialog.Bounds();
        EXPECT_LE(shown.right, farthest.right);
        EXPECT_LE(shown.bottom, farthest.bottom);
    };

    Growing dialog(frame);
    dialog.ShowModeless();
    // The new size is read after the pending events are handled, here and after each change of
    // text.
    user.Settle();
    expectOnTheScreen(dialog);

    const int width = dialog.Bounds().Width();
    dialog.note.SetText(std::string(60, 'W'));
    user.Settle();
    expectOnTheScreen(dialog);

    // Its buttons stay where they are as texts come and go.
    const Size grown = dialog.Bounds().Extent();
    EXPECT_GT(grown.width, width);
    dialog.note.SetText("W");
    user.Settle();
    EXPECT_EQ(dialog.Bounds().Extent(), grown);

    // Ending and showing the same object again drops the grown size. With a single W it must be
    // narrower than it was with 20.
    dialog.EndDialog(false);
    dialog.ShowModeless();
    user.Settle();
    EXPECT_LT(dialog.Bounds().Width(), width);
}

TEST_F(Dialogs, HistoryOverwritesItsThreeSlotsInTurn)
{
    // The first three texts fill the slots and the empty one adds none. "ABC" then replaces "abc",
    // the oldest, and the repeated "def" still appears once, in its own slot. A new dialog for
    // every text means that the history passes through the file each time.
    for (const char* text : {"abc", "def", "ghi", "", "ABC", "def"}) {
        SampleDialog dialog(frame);
        // The line feed presses Enter, which ends the dialog with OK.
        user.ExpectDialog("Sample", [&](DialogDriver&) { user.Type(text + "\n"s); });
        EXPECT_TRUE(dialog.RunModal());
        EXPECT_EQ(dialog.combo.GetEditText(), text);
    }
    // The s suffix keeps the length of the literal; without it the text would end at the first
    // zero byte.
    EXPECT_EQ(sandbox.Read(history), "\1\3\3ABC\0\3def\0\3ghi\0"s);
}

TEST_F(Dialogs, AnAltKeyThatIsNoMnemonicTypesNothing)
{
    SampleDialog dialog(frame);
    user.ExpectDialog("Sample", [&](DialogDriver&) {
        user.Type("a");
        // The labels and the help button use T, L and H, so neither X nor Y belongs to a control.
        // Neither letter may end up between a and b.
        user.Press("Alt+X Alt+Shift+Y");
        user.Type("b\n");
    });
    EXPECT_TRUE(dialog.RunModal());
    EXPECT_EQ(dialog.combo.GetEditText(), "ab");
}

TEST_F(Dialogs, ADamagedHistoryGivesTheEntriesThatAreWhole)
{
    // Pairs a file's content with the entries that must survive. Broken or empty entries are
    // dropped without losing the whole ones beside them, and no more than three are taken.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}},
        {"\2\0\1a\0"s, {}},
        {"\0\3\1a\0\0\x50xy"s, {"a"}},
        {"\0\2\1\0\0\1a\0"s, {"a"}},
        {"\xFF\xFF\1a\0\1b\0\1c\0\1d\0"s, {"a", "b", "c"}},
    };
    for (const auto& [content, entries] : cases) {
        sandbox.Write(history, content);
        SampleDialog dialog(frame);
        EXPECT_EQ(dialog.combo.Items(), entries);
        EXPECT_EQ(dialog.combo.GetEditText(), "");
        dialog.combo.AddEntry("new");
        // The new entry goes behind the whole ones: with one entry it lands in slot 1. With three
        // the list is full, and 3 % 3 = 0 starts over at the first slot.
        EXPECT_EQ(dialog.combo.Selection(), entries.size() % 3);
    }
}

TEST_F(Dialogs, DeleteReportsOnlyASelectedLineAndTheListSelectsNothingByItself)
{
    SampleDialog dialog(frame);
    dialog.list.SetItems({"a", "b", "c"});
    dialog.list.OnDeleteItem([&](int index) { dialog.list.Remove(index); });
    int selections = 0;
    dialog.list.OnSelect([&] { ++selections; });
    dialog.ShowModeless();

    // Nothing is selected yet, so this Delete must report nothing.
    user.Press("Alt+L Delete");
    user.Dialog("Sample").Select(List, "b");
    // The first Delete removes "b" and leaves no selection, so the second has nothing to report.
    // "c", which moved up into the place of "b", must stay.
    user.Press("Delete Delete");
    EXPECT_THAT(dialog.list.Items(), ElementsAre("a", "c"));
    EXPECT_EQ(selections, 1);

    // From no selection, Down goes to the first line and counts as the second selection.
    user.Press("Down");
    EXPECT_EQ(dialog.list.Selection(), 0);
    EXPECT_EQ(selections, 2);
}

TEST_F(Dialogs, OpenGivesEveryNameWholeAndRemembersDirectoryAndReadOnlyBox)
{
    std::vector<std::string> names;
    std::vector<std::string> paths;
    // Thirty long names with blanks and a letter outside ASCII make a long answer that must come
    // back uncut and rightly divided.
    for (int n = 10; n < 40; ++n) {
        names.push_back("a long name with blanks é " + std::to_string(n) + ".c");
        paths.push_back(sandbox.Write("my sources/" + names.back(), ""));
    }
    OpenFileDialog dialog(frame, "Open", DefaultFileFilters);

    // The answer also ticks the read-only box, which has to show up in the options afterwards.
    user.ExpectFileDialog("Open", {paths.front()}, true);
    EXPECT_EQ(dialog.Run(), paths.front());
    EXPECT_TRUE(options.FileReadOnly);
    EXPECT_EQ(CurrentDirectory(), sandbox.Path("my sources"));

    // Moves away from the directory on purpose. The names are given without a path this time, so
    // the full paths can come back just if the dialog reopens where it was last left.
    ChangeDirectory("/");
    user.ExpectFileDialog("Open", names);
    EXPECT_EQ(dialog.RunForSeveral(), paths);
}

TEST_F(Dialogs, OpenTakesANewNameOnlyWhenFilesNeedNotExist)
{
    OpenFileDialog dialog(frame, "Open", DefaultFileFilters);
    user.ExpectDialog("Open", [&](DialogDriver&) {
        user.ExpectMessageBox("not found");
        user.Type("new.c\n");
        // While the first dialog is open, a second one returns at once without a choice; no script
        // is registered for it.
        EXPECT_EQ(OpenFileDialog(frame, "Second").Run(), std::nullopt);
        user.Press("Escape");
    });
    EXPECT_THAT(dialog.RunForSeveral(), ElementsAre());

    options.FileMustExist = false;
    // An empty name and a pattern both leave the dialog open. The third entry ends it, although no
    // such file exists.
    user.ExpectDialog("Open", [&](DialogDriver&) { user.Type("\n*.h\nnew.c\n"); });
    EXPECT_THAT(dialog.RunForSeveral(), ElementsAre(sandbox.Path("new.c")));
}

TEST_F(Dialogs, SaveAsProposesANameAndAsksBeforeReplacing)
{
    const std::string path = sandbox.Write("old one.c", "");
    user.ExpectDialog("Save", [&](DialogDriver&) {
        user.ExpectMessageBox("already exists", Answer::Yes);
        // Return accepts the proposed name as it stands. The file exists, so the question comes up
        // and Yes lets the path through.
        user.Press("Return");
    });
    EXPECT_EQ(SaveAsFileDialog(frame, "Save", DefaultFileFilters).Run("old one.c"), path);
}

} // namespace
} // namespace jarv::test
