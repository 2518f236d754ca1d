/*
 * Checks the tool bar and the status panel by mouse, keys and timed waits, reading back commands,
 * pane texts, places and single pixels. The fixture puts both in a frame of fixed size, so the
 * coordinates below hold. The tool bar sends its hints to the panel and its commands to a list,
 * which lets a test follow both effects of one mouse move or click. The clock's text is checked
 * separately, without a window.
 */
#include "controls/bars/MainToolBar.h"
#include "controls/bars/Relief.h"
#include "controls/bars/StatusPanel.h"
#include "resources/Menus.h"
#include "support/TextTest.h"

#include <gmock/gmock.h>

namespace jarv {
namespace {

using Field = StatusPanel::Field;
using testing::ElementsAre;
using testing::IsEmpty;

// Notes the clip box of each paint before passing it on, which shows how much of the panel was
// redrawn.
class WatchedStatusPanel : public StatusPanel {
public:
    using StatusPanel::StatusPanel;

    void OnPaint(KitCanvas& canvas) override
    {
        painted.push_back(canvas.ClipBox());
        StatusPanel::OnPaint(canvas);
    }

    std::vector<Rect> painted;
};

// The first button spans 11 to 33 across, and the next group starts at 42. So 22 lies in the first
// button, 38 in the gap and 53 in the second button.
constexpr Point NewButton{22, 14};
constexpr Point BetweenGroups{38, 14};
constexpr Point OpenButton{53, 14};

class BarsTest : public test::TextTest {
protected:
    BarsTest()
    {
        frame.SetBounds({0, 0, 780, 400});
        frame.Show(ShowMode::Normal);
        user.Settle();
    }

    std::string Shown(Field field = Field::Message) const { return panel.Pane(field).GetText(); }
    Rect Place(Field field) const { return panel.Pane(field).Bounds(); }
    // Samples a point just inside the left edge of the first button, which takes the shadow colour
    // while the button looks pressed.
    bool NewLooksPressed() { return user.Pixel(toolBar, {12, 14}) == BarColours().shadow; }

    KitMdiFrame frame{"Bars"};
    // Declared before the tool bar, which takes a reference to it on construction.
    WatchedStatusPanel panel{frame, false};
    std::vector<CommandId> sent;
    MainToolBar toolBar{frame, panel, [this](CommandId id) { sent.push_back(id); }};
};

TEST_F(BarsTest, EveryButtonSendsItsCommandFromItsPlace)
{
    int left = 11;
    for (const int groupSize : {1, 3, 2, 3, 2, 1, 4, 2, 1, 2}) {
        // A click one pixel to the left of a group must send nothing; the exact list at the end
        // would show an extra command.
        user.Click(toolBar, {left - 1, 14});
        for (int n = 0; n < groupSize; ++n, left += 22) {
            EXPECT_EQ(user.Pixel(toolBar, {left, 3}), BarColours().frame);
            // Clicks near the lower left corner rather than the middle, so a button that is out of
            // place or too small is noticed.
            user.Click(toolBar, {left + 1, 25});
        }
        // Each button advances by 22; a group ends with 1 for its last frame and 8 for the gap.
        // After the first group that makes 11 + 22 + 9 = 42.
        left += 1 + 8;
    }

    using enum CommandId;
    EXPECT_THAT(sent,
                ElementsAre(FileNew, FileOpen, FileClose, WindowCloseAll, FileSave, FileSaveAll, MarkCutEx,
                            MarkCopyEx, MarkPasteEx, SearchWordCurrent, ReplaceWordCurrent, FilePrint,
                            CompilerCompile, CompilerOutputView, CompilerOutputPrevious, CompilerOutputNext,
                            ProjectMake, ProjectOutputView, SpellingDocument, HelpKeys, HelpQuickHelp));
}

TEST_F(BarsTest, OnlyTheLeftButtonReleasedOnThePressedButtonCounts)
{
    user.Click(toolBar, NewButton, MouseButton::Right);
    user.MouseDown(toolBar, NewButton);
    EXPECT_TRUE(NewLooksPressed());
    // Leaving the pressed button releases its look, and letting go over another button sends
    // neither command.
    user.MouseMove(toolBar, OpenButton);
    EXPECT_FALSE(NewLooksPressed());
    user.MouseUp(toolBar, OpenButton);
    EXPECT_THAT(sent, IsEmpty());

    user.MouseDown(toolBar, NewButton);
    user.MouseMove(toolBar, OpenButton);
    // Coming back with the mouse button still down presses it again, so this release counts.
    user.MouseMove(toolBar, NewButton);
    EXPECT_TRUE(NewLooksPressed());
    user.MouseUp(toolBar, NewButton);
    EXPECT_FALSE(NewLooksPressed());
    EXPECT_THAT(sent, ElementsAre(CommandId::FileNew));
}

TEST_F(BarsTest, HintsCoverTheMessageAndGiveItBack)
{
    Report("Saved");
    user.MouseMove(toolBar, NewButton);
    EXPECT_EQ(Shown(), "Create a new document");
    user.MouseMove(toolBar, BetweenGroups);
    EXPECT_EQ(Shown(), "Saved");
    user.MouseMove(toolBar, OpenButton);
    EXPECT_EQ(Shown(), "Open an existing document");
    // The mouse is still over the button, yet the click ends the hint and gives the message back.
    user.Click(toolBar, OpenButton);
    EXPECT_EQ(Shown(), "Saved");

    panel.ShowMenuHint(MenuId(CommandId::FilePrint));
    // An id of 0 leaves the hint that is showing; an empty one ends it and uncovers the message.
    panel.ShowMenuHint(0);
    EXPECT_EQ(Shown(), "Print the current document");
    panel.ShowMenuHint(std::nullopt);
    EXPECT_EQ(Shown(), "Saved");
}

TEST_F(BarsTest, TheTimerEndsMessagesAndHolds)
{
    Report("Saved");
    user.Wait(8000);
    EXPECT_EQ(Shown(), "Saved");
    // Now 8000 + 2200 = 10200 ms have passed since the report, enough for the message to end.
    user.Wait(2200);
    EXPECT_EQ(Shown(), "");

    Report("Failed", ReportKind::HeldError);
    // Arrives while the error is held and is lost, not queued: after the hold the error still
    // stands. It stays until the next report replaces it.
    Report("Dropped");
    user.Wait(10200);
    EXPECT_EQ(Shown(), "Failed");
    Report("Next");
    EXPECT_EQ(Shown(), "Next");
}

TEST_F(BarsTest, AFieldGrowsRatherThanCutItsText)
{
    // Both numbers are shown counted from 1 and padded with zeros to five and four digits.
    panel.ShowLineColumn({});
    EXPECT_EQ(Shown(Field::Position), " L:00001 C:0001");
    const Rect usual = Place(Field::Position);

    // 999'999 and 12'344 become 1000000 and 12345, each too long for its padding. The right edge
    // must stay, so the field grows to the left and the fields before it move along.
    panel.ShowLineColumn({Column{12'344}, LineNumber{999'999}});
    EXPECT_EQ(Shown(Field::Position), " L:1000000 C:12345");
    EXPECT_GE(Place(Field::Position).Width(),
              KitFont({.face = "Helv", .height = -11}).TextWidth(Shown(Field::Position)));
    EXPECT_EQ(Place(Field::Position).right, usual.right);
    // Walks the neighbouring pairs up to the clock, the last field, to see that the growth made
    // none overlap.
    for (int n = 0; n < static_cast<int>(Field::Clock); ++n)
        EXPECT_EQ(Place(Field{n + 1}).left - Place(Field{n}).right, 8 + 2) << "the gap and two frames";
}

TEST_F(BarsTest, ANarrowBarDropsTheMessageAndTheFieldsThatDoNotFit)
{
    panel.SetBounds(Rect::At({}, {150, 20}));
    user.Settle();
    // With 150 pixels the clock keeps its place, while fields that do not fit get an empty
    // rectangle.
    EXPECT_GT(Place(Field::Clock).Width(), 0);
    EXPECT_EQ(Place(Field::Recording), Rect{});
    EXPECT_EQ(Place(Field::Message), Rect{});
}

TEST_F(BarsTest, TheLockKeysShowWithoutWaitingForATick)
{
    user.Press("CapsLock NumLock");
    // Read without a wait in between, so the keys themselves must have updated the fields.
    EXPECT_EQ(Shown(Field::CapsLock) + Shown(Field::NumLock), "CAPSNUM");
    user.Press("CapsLock");
    EXPECT_EQ(Shown(Field::CapsLock) + Shown(Field::NumLock), "NUM");
}

TEST_F(BarsTest, OnlyAFieldWhoseTextChangedIsRepainted)
{
    user.Wait(1000);
    EXPECT_NE(Shown(Field::Clock), "");
    const std::string minute = Shown(Field::Clock);
    panel.painted.clear();
    user.Wait(1000);
    // The minute may turn during the wait, so the expected count depends on whether the text
    // changed: no paint if not, one if so.
    EXPECT_EQ(panel.painted.size(), Shown(Field::Clock) == minute ? 0u : 1u);

    panel.painted.clear();
    // Recording was already off, so this call changes no text. The one paint that follows must
    // cover exactly the wrap field.
    panel.ShowRecording(false);
    panel.ShowWrap(true);
    panel.UpdateNow();
    EXPECT_THAT(panel.painted, ElementsAre(Place(Field::Wrap)));
}

TEST(ClockText, HasTwoForms)
{
    const auto at = [](int hour, int minute) {
        // The 42 seconds are there to be seen in the long form and left out of the short one.
        return std::tm{.tm_sec = 42, .tm_min = minute, .tm_hour = hour};
    };
    // Hour 0 is 12 AM and hour 12 is 12 PM; from 13 on, 12 is subtracted. The last case gives the
    // same time in the 24-hour form, with seconds.
    EXPECT_EQ(ClockText(at(0, 30), false), " 12:30 AM");
    EXPECT_EQ(ClockText(at(11, 59), false), " 11:59 AM");
    EXPECT_EQ(ClockText(at(12, 5), false), " 12:05 PM");
    EXPECT_EQ(ClockText(at(13, 7), false), " 01:07 PM");
    EXPECT_EQ(ClockText(at(13, 7), true), "13:07:42");
}

} // namespace
} // namespace jarv
