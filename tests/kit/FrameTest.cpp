/*
 * Drives a frame window with child windows through simulated keys, clicks and the wheel, and
 * checks activation, dialogs, menus, painting and lifetime. The small window types record what
 * reaches them: a pane its characters, scroll codes and paints, the frame its commands, help
 * requests and close requests. Tests open children through the fixture, let the user act, and
 * compare these records with window titles and bounds.
 */
#include "kit/ui/KitApplication.h"
#include "kit/ui/KitCanvas.h"
#include "kit/ui/KitControls.h"
#include "kit/ui/KitDialog.h"
#include "kit/ui/KitMdi.h"
#include "kit/ui/KitMenu.h"
#include "support/User.h"

#include <gmock/gmock.h>

namespace jarv::test {
namespace {

using testing::ElementsAre;

constexpr Rgb Paper{255, 255, 255};

struct Pane : KitPane {
    explicit Pane(KitWindow& parent) : KitPane(parent, Style::TextView) {}

    void OnPaint(KitCanvas& canvas) override
    {
        ++paints;
        canvas.Fill(canvas.ClipBox(), Paper);
        canvas.DrawCells({}, Cell, painted, KitFont({.face = "Courier", .pitchAndFamily = 1}), {});
    }
    void OnChar(char character, Modifiers) override { typed += character; }
    void OnScroll(Axis, ScrollCode code, int) override { scrolled.push_back(code); }

    static constexpr Size Cell{11, 20};
    int paints = 0;
    std::string painted;
    std::string typed;
    std::vector<ScrollCode> scrolled;
};

struct Child : KitMdiChild {
    // The body runs after the members are built, so pane exists when it becomes the content.
    Child(KitMdiFrame& frame, std::string_view title) : KitMdiChild(frame, title) { SetContent(pane); }

    Pane pane{*this};
    // Freed together with the child, so a weak pointer to it tells when the object itself is gone.
    std::shared_ptr<int> memory = std::make_shared<int>();
};

struct Frame : KitMdiFrame {
    Frame() : KitMdiFrame("Frame") {}

    void OnCommand(int id) override { events.push_back("command " + std::to_string(id)); }
    void OnMenuHelp(int id) override { events.push_back("help " + std::to_string(id)); }
    bool OnClose() override
    {
        events.push_back("close");
        return false;
    }

    std::vector<std::string> events;
};

class KitFrame : public testing::Test {
protected:
    Child& Open(std::string_view title, ShowMode mode = ShowMode::Maximized)
    {
        // The frame takes ownership; the reference is good until the child is closed or destroyed.
        Child& child = frame.Adopt(std::make_unique<Child>(frame, title));
        child.Show(mode);
        return child;
    }

    Child& ShowWithOneChild()
    {
        frame.Show(ShowMode::Normal);
        return Open("a");
    }

    // Declared before the frame, so it is built first and outlives it.
    User user;
    Frame frame;
};

TEST_F(KitFrame, ChildrenOpenedBeforeTheFrameIsShownKeepTheirOrderModeAndFocus)
{
    Child& a = Open("a");
    Child& b = Open("b");
    Open("c");
    b.Activate();
    frame.Show(ShowMode::Normal);

    user.Type("1");
    EXPECT_EQ(b.pane.typed, "1");
    EXPECT_EQ(frame.Title(), "Frame - [b]");
    EXPECT_GT(b.pane.ClientSize().width, frame.ClientSize().width - 40);

    user.Press("Ctrl+F6");
    EXPECT_EQ(frame.Title(), "Frame - [c]");
    // Closing c makes a the active child, and the 2 typed next lands there.
    user.Press("Ctrl+F4 2");
    EXPECT_EQ(frame.Title(), "Frame - [a]");
    EXPECT_EQ(a.pane.typed, "2");

    user.Press("Ctrl+F4 Ctrl+F4");
    EXPECT_EQ(frame.Title(), "Frame");
    EXPECT_EQ(frame.ActiveChild(), nullptr);

    user.Press("Alt+F4");
    EXPECT_THAT(frame.events, ElementsAre("close"));
}

TEST_F(KitFrame, OnlyAClickOrTheProgramChangesTheActiveChild)
{
    Child& a = ShowWithOneChild();
    Child& b = Open("b", ShowMode::NoActivate);
    user.Type("1");
    EXPECT_EQ(frame.Title(), "Frame - [a]");

    KitResourceDialog dialog(frame, {1, "Dialog", layout::Edit(5, 10)});
    user.ExpectDialog("Dialog", [&](DialogDriver&) {
        EXPECT_EQ(frame.ActiveChild(), &a);
        b.Activate();
        // The x goes to the edit field of the dialog: neither pane has it in the text compared at
        // the end.
        user.Press("x Escape");
    });
    dialog.RunModal();
    user.Type("2");

    frame.Arrange(KitMdiFrame::Arrangement::SideBySide);
    // b became active from within the dialog, and the active child is tiled on the left.
    EXPECT_EQ(b.Bounds().right, a.Bounds().left);
    user.Click(a.pane, {5, 5});
    user.Type("3");
    EXPECT_EQ(frame.ActiveChild(), &a);
    EXPECT_EQ(a.pane.typed, "13");
    EXPECT_EQ(b.pane.typed, "2");
}

TEST_F(KitFrame, TabReachesTheRadioButtonThatIsOn)
{
    using namespace layout;
    frame.Show(ShowMode::Normal);
    KitResourceDialog dialog(
        frame,
        {1, "Dialog", Stack({Edit(5, 10), RadioButton(6, "&One"), RadioButton(7, "&Two"), Edit(8, 10)})});
    KitRadioButton{dialog, 7}.SetChecked(true);
    user.ExpectDialog("Dialog", [&](DialogDriver& driver) {
        std::vector<int> reached;
        for (int step = 0; step < 3; ++step) {
            reached.push_back(driver.FocusedControl());
            user.Press("Tab");
        }
        // Tab enters the radio group at the button that is on, so 6 is passed over.
        EXPECT_THAT(reached, ElementsAre(5, 7, 8));
        user.Press("Escape");
    });
    dialog.RunModal();
}

TEST_F(KitFrame, ASizeFromALargerScreenShrinksToFit)
{
    frame.SetBounds({10, 10, 9000, 9000});
    EXPECT_LT(frame.Bounds().right, 2000);
    EXPECT_LT(frame.Bounds().bottom, 2000);
}

TEST_F(KitFrame, TilingLeavesMinimizedChildrenInSight)
{
    const Child& tiled = ShowWithOneChild();
    const Child& icon = Open("b", ShowMode::Minimized);
    frame.Arrange(KitMdiFrame::Arrangement::SideBySide);
    // The tiles end where the row of minimized children begins.
    EXPECT_EQ(tiled.Bounds().bottom, icon.Bounds().top);
}

TEST_F(KitFrame, ADestroyedChildIsGoneAtOnceButFreedOnlyWhenNoHandlerRuns)
{
    Child& child = ShowWithOneChild();
    // The window pointer turns null once the window is gone, while the weak pointer below follows
    // the memory, which is released later.
    const WindowPointer pane(&child.pane);
    const std::weak_ptr memory(child.memory);
    child.pane.Post([] { FAIL() << "a call reached a window that is gone"; });

    child.Destroy();
    EXPECT_EQ(pane.Get(), nullptr);
    // The test body stands for a handler still running: neither pumping messages nor the loop of a
    // message box may free the child yet. The call posted above has to be dropped meanwhile.
    PumpMessages();
    user.ExpectMessageBox("still");
    RunMessageBox(&frame, "still in the handler", "", MessageStyle::Notice);
    EXPECT_FALSE(memory.expired());

    user.Settle();
    EXPECT_TRUE(memory.expired());
}

TEST_F(KitFrame, TheKeyFilterComesBeforeMnemonicsAndUnboundKeysType)
{
    Child& child = ShowWithOneChild();
    frame.AddMenu("&File").SetItems({{7, "&Open\tCtrl+O"}, {8, "&Save"}});
    frame.AddMenu("&Edit").SetItems({{9, "&Undo"}});
    TheApplication->SetKeyFilter([](const KeyEvent& event) { return event.key == CharacterKey('E'); });

    user.Press("Alt+E U Tab Ctrl+O Ctrl+W Delete F5 Alt+Shift+F S Alt+F F1 F10 Escape Z");
    // The filter takes Alt+E, so no menu opens and U is typed. Ctrl+O and Ctrl+W arrive as control
    // characters 15 and 23, since the shortcut in the label of a menu item is text and binds
    // nothing. Alt+Shift+F S picks Save, and F1 in the File menu asks for help on its first item.
    EXPECT_EQ(child.pane.typed, "u\t\x0F\x17z");
    EXPECT_THAT(frame.events, ElementsAre("command 8", "help 7"));
}

TEST_F(KitFrame, ABusyLoopSeesEscapeAndOtherKeysWaitTheirTurn)
{
    Child& child = ShowWithOneChild();
    user.Settle();
    bool called = false;
    frame.Post([&] { called = true; });

    user.PressWhileBusy("A Escape B");
    // Handles no messages, so it ends only because IsKeyDown sees Escape by itself. The A pressed
    // before it must stay queued and not reach the pane.
    while (!IsKeyDown(Key::Escape)) {
    }
    EXPECT_EQ(child.pane.typed, "");
    EXPECT_FALSE(called);

    user.Settle();
    EXPECT_EQ(child.pane.typed, "ab");
    EXPECT_TRUE(called);
    EXPECT_FALSE(IsKeyDown(Key::Escape));
}

TEST_F(KitFrame, EachByteIsPaintedInItsOwnCell)
{
    Pane& pane = ShowWithOneChild().pane;
    // The 40 blanks let any error in the cell width add up before the first mark. The marks then
    // fall on cells 40, 42 and 44, with an empty cell on either side.
    pane.painted = std::string(40, ' ') + "W \x01 \xE9 ";
    pane.Invalidate();

    std::string inked;
    for (int cell = 39; cell < 46; ++cell) {
        bool ink = false;
        // Looks along the middle row of pixels of the cell, where any colour other than the
        // background counts as ink.
        for (int x = 0; x < Pane::Cell.width; ++x)
            ink |= user.Pixel(pane, {cell * Pane::Cell.width + x, Pane::Cell.height / 2}) != Paper;
        inked += ink ? '#' : '.';
    }
    EXPECT_EQ(inked, ".#.#.#.");
}

TEST_F(KitFrame, RepaintsInQuickSuccessionAreNeitherLostNorHeldFromABusyHandler)
{
    Pane& pane = ShowWithOneChild().pane;
    user.Settle();
    // Nothing else may come along and ask for a repaint.
    pane.ShowCaret(false);

    const std::function<void()> waysToPaint[] = {[&] { pane.UpdateNow(); }, PumpMessages};
    pane.Post([&] {
        for (const auto& paint : waysToPaint) {
            // Three requests, each followed by a paint, have to give three paints; merging them or
            // putting them off until the handler returns would give fewer.
            pane.paints = 0;
            for (int n = 0; n < 3; ++n) {
                pane.Invalidate();
                paint();
            }
            EXPECT_EQ(pane.paints, 3);
        }
    });
    // The second way leaves the count at 3. The idle handler asks for further repaints until it
    // reaches 6 and then quits, so a lost repaint would keep Run from returning.
    TheApplication->SetIdleHandler([&] { pane.paints < 6 ? pane.Invalidate() : TheApplication->Quit(); });
    TheApplication->Run();
}

TEST_F(KitFrame, TheWheelArrivesAsLineSteps)
{
    Pane& pane = ShowWithOneChild().pane;
    user.Wheel(pane, 1);
    EXPECT_EQ(pane.scrolled, std::vector(3, ScrollCode::LineForward));
}

TEST_F(KitFrame, APopupMenuGivesTheChoice)
{
    Pane& pane = ShowWithOneChild().pane;
    KitMenu menu({{1, "&Cut", false}, {}, {2, EscapeMnemonics("a&b.c")}});
    std::vector<std::string> shown;
    user.ExpectPopupMenu("a&b.c", &shown);
    EXPECT_EQ(menu.Track(pane, {}), 2);
    // The disabled item is listed in parentheses and the separator as a dash. The escaped
    // ampersand is shown as text and marks no mnemonic.
    EXPECT_THAT(shown, ElementsAre("(Cut)", "-", "a&b.c"));

    user.ExpectPopupMenu("");
    EXPECT_EQ(menu.Track(pane, {}), std::nullopt);
}

} // namespace
} // namespace jarv::test
