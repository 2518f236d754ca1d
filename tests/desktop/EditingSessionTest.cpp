/*
 * Drives a running editor with keys sent through xdotool, and judges it by window titles and by
 * the bytes that its saves leave on the disk. Settings and documents are written before the start.
 * A title is waited for before keys are sent where the active window matters, because the keys go
 * to whichever window that is. Files hold one byte for an accented letter, \xE9 for é, while the
 * clipboard is compared as UTF-8.
 */
#include "support/Desktop.h"

#include <algorithm>
#include <list>
#include <set>

namespace jarv::test {
namespace {

/// Message boxes have the frame's title, but without a document in it.
constexpr std::string_view MessageBoxTitle = "Jarv for Windows\n";

using EditingSession = DesktopTest;

TEST_F(EditingSession, KeysTypedAsSoonAsTheWindowIsThereReachTheFile)
{
    sandbox.Write("notes.txt", "end\n");
    Process editor(Jarv({"notes.txt"}));
    ASSERT_TRUE(WaitForTitle("notes.txt"));

    Type(" First (1) & last\n");
    // The new line takes over the leading space of the one before, so it reads " end" with the
    // cursor before the e. Two steps select "en", and Delete leaves " d".
    Press("shift+Right shift+Right Delete ctrl+s");
    EXPECT_TRUE(WaitForFile("notes.txt", " First (1) & last\n d\n"));

    Press("alt+f x");
    EXPECT_TRUE(WaitForExit(editor));
}

TEST_F(EditingSession, ClosingAsksAboutChangesAndTheNextStartBringsBackFilesAndSize)
{
    sandbox.Write(sandbox.ProgramPath("Jarv.INI"),
                  "[Editor Options]\nFileRead=1\nFileWrite=1\nRestoreSize=1\n");
    sandbox.Write("a.txt", "\n");
    // The first line of the output holds the window's id, which differs between two runs, so tail
    // drops it.
    const std::string size = "xdotool getwindowfocus getwindowgeometry | tail -n +2";
    std::string before;
    {
        Process editor(Jarv({"a.txt"}));
        ASSERT_TRUE(WaitForTitle("a.txt"));
        Shell("xdotool getwindowfocus windowmove --sync 90 70 windowsize --sync 700 500");
        before = Shell(size);

        Type("x");
        Press("alt+F4");
        ASSERT_TRUE(WaitForTitle(MessageBoxTitle));
        // Escape keeps the editor open with the unsaved x; Return below accepts the box, which
        // saves. The file must then hold what was typed before and after the refusal.
        Press("Escape");
        ASSERT_TRUE(WaitForTitle("a.txt"));

        Type("y");
        Press("alt+F4");
        ASSERT_TRUE(WaitForTitle(MessageBoxTitle));
        Press("Return");
        ASSERT_TRUE(WaitForExit(editor));
        EXPECT_EQ(sandbox.Read("a.txt"), "xy\n");
    }

    // No file is named here, so the title can come only from what the first run stored.
    const Process editor(Jarv());
    ASSERT_TRUE(WaitForTitle("a.txt"));
    EXPECT_EQ(Shell(size), before);
}

TEST_F(EditingSession, ARememberedPlaceThatTheBorderWouldPushOffTheScreenComesIntoSightWithItsSize)
{
    // cx and cy are the right and lower edges, not a size: 900 - 100 gives the width of 800 and
    // 900 - 500 the height of 400 expected below.
    sandbox.Write(sandbox.ProgramPath("Jarv.INI"), "[Editor Options]\nFileRead=1\nFileWrite=1\n"
                                                   "[Frame Size]\nx=100\ny=500\ncx=900\ncy=900\n");
    const Process editor(Jarv());
    ASSERT_TRUE(WaitForTitle("Jarv for Windows"));

    const std::string window = "xwininfo -id $(xdotool getwindowfocus)";
    const std::string borderBelow = "xprop -id $(xdotool getwindowfocus) _NET_FRAME_EXTENTS | cut -d, -f4";
    // Top edge plus height plus the border below. With a border of 5, the top must have moved from
    // 500 to 495 for 495 + 400 + 5 to give 900.
    const std::string lowestRow = "echo $(($(" + window +
                                  " | awk '/Absolute upper-left Y|Height/ {s += $NF} END {print s}') + $(" +
                                  borderBelow + ")))";
    EXPECT_TRUE(WaitUntil([&] { return Shell(lowestRow) == "900\n"; })) << Shell(lowestRow);
    EXPECT_EQ(Shell(window + " | grep -E 'Absolute upper-left X|Width|Height'"),
              "  Absolute upper-left X:  100\n  Width: 800\n  Height: 400\n");
}

TEST_F(EditingSession, ASecondStartHandsItsFileAndLineToTheFirstEvenWhenThatIsMinimized)
{
    sandbox.Write("first.txt", "");
    sandbox.Write("second one.txt", "1\n2\n3\n");
    const Process editor(Jarv({"first.txt"}));
    ASSERT_TRUE(WaitForTitle("first.txt"));
    Shell("xdotool getactivewindow windowminimize --sync");

    Process second(Jarv({"-l2", "second one.txt"}));
    EXPECT_TRUE(WaitForExit(second));
    ASSERT_TRUE(WaitForTitle("second one.txt"));
    Press("x ctrl+s");
    EXPECT_TRUE(WaitForFile("second one.txt", "1\nx2\n3\n"));
}

TEST_F(EditingSession, StartsAtTheSameMomentAllReachOneEditor)
{
    constexpr int Count = 4;
    std::list<Process> starts;
    for (int n = 0; n < Count; ++n)
        starts.emplace_back(Jarv({sandbox.Write(std::to_string(n) + ".txt", "")}));
    // A start that still runs has no status, and an empty optional never equals 0, so only starts
    // that ended well are counted.
    const auto hasLeft = [](Process& start) { return start.ExitStatus() == 0; };
    ASSERT_TRUE(WaitUntil([&] { return std::ranges::count_if(starts, hasLeft) == Count - 1; }));
    ASSERT_TRUE(WaitForTitle(".txt"));

    std::set<std::string> titles;
    // Each try goes on to another document with F6. The set drops titles seen before, so it
    // reaches 4 only when one editor shows four different files.
    EXPECT_TRUE(WaitUntil([&] {
        Press("F6");
        if (const auto title = Shell("xdotool getactivewindow getwindowname"); title.ends_with(".txt]\n"))
            titles.insert(title);
        return titles.size() == Count;
    }));
}

TEST_F(EditingSession, WhatIsTypedRightAfterTheKeyOfADialogGoesIntoTheDialog)
{
    sandbox.Write("a.txt", "one\ntwo\nthree\n");
    const Process editor(Jarv({"a.txt"}));
    ASSERT_TRUE(WaitForTitle("a.txt"));

    // Without a pause the 3 follows before the dialog could be waited for. Had it gone to the
    // document, the saved file would show it.
    Press("--delay 0 ctrl+g 3");
    ASSERT_TRUE(WaitForTitle("Goto Line"));
    Press("Return");
    ASSERT_TRUE(WaitForTitle("a.txt"));
    Press("x ctrl+s");
    EXPECT_TRUE(WaitForFile("a.txt", "one\ntwo\nxthree\n"));
}

TEST_F(EditingSession, TheKeymapWorksAfterAFileIsOpenedFromUnderTheListOfCompletions)
{
    sandbox.Write("a.txt", "\n");
    sandbox.Write("main.c", "\n");
    const Process editor(Jarv({"a.txt"}));
    ASSERT_TRUE(WaitForTitle("a.txt"));

    Press("ctrl+o");
    ASSERT_TRUE(WaitForTitle("Open File"));
    const auto windows = [this] { return Shell("xdotool search --onlyvisible --class Jarv"); };
    const std::string withoutList = windows();
    Type("main.c");
    // The list is a window of its own, so the ids found change when it appears. Return must come
    // while it is up.
    ASSERT_TRUE(WaitUntil([&] { return windows() != withoutList; }));
    Press("Return");
    ASSERT_TRUE(WaitForTitle("main.c"));
    Press("x ctrl+s");
    EXPECT_TRUE(WaitForFile("main.c", "x\n"));
}

TEST_F(EditingSession, AltGrAndDeadKeysTypeTheirCharacters)
{
    ASSERT_EQ(Shell("setxkbmap de 2>&1"), "");
    sandbox.Write("a.txt", "\n");
    const Process editor(Jarv({"a.txt"}));
    ASSERT_TRUE(WaitForTitle("a.txt"));

    // Qt composes a dead key as soon as it reads it, but learns of the focus only when it delivers the
    // activation that came before. The plain keys and their save go first, so that the activation is through.
    Press("at bracketleft backslash odiaeresis ctrl+s");
    ASSERT_TRUE(WaitForFile("a.txt", "@[\\\xF6\n"));
    Press("dead_acute e z ctrl+s");
    EXPECT_TRUE(WaitForFile("a.txt", "@[\\\xF6\xE9z\n"));
}

TEST_F(EditingSession, CharactersFromDeadKeysKeepTheirPlaceAmongKeysTypedWhileTheEditorWasBusy)
{
    ASSERT_EQ(Shell("setxkbmap de 2>&1"), "");
    sandbox.Write("a.txt", "z\xE9\n");
    Process editor(Jarv({"a.txt"}));
    ASSERT_TRUE(WaitForTitle("a.txt"));
    Press("x ctrl+s");
    ASSERT_TRUE(WaitForFile("a.txt", "xz\xE9\n"));

    editor.Suspend();
    Press("at dead_acute e dead_circumflex a b ctrl+s");
    editor.Resume();
    // The literal is split because b is a hexadecimal digit and would be read as part of \xE2.
    ASSERT_TRUE(WaitForFile("a.txt", "x@\xE9\xE2"
                                     "bz\xE9\n"));

    // Into the dialog that a key before them opens, as the keys after them go.
    editor.Suspend();
    // The search for é starts behind the b, so it finds the one after z and leaves it selected,
    // and q takes its place.
    Press("ctrl+f dead_acute e Return Escape q ctrl+s");
    editor.Resume();
    EXPECT_TRUE(WaitForFile("a.txt", "x@\xE9\xE2"
                                     "bzq\n"));
}

TEST_F(EditingSession, TextPassesToAndFromAnotherProgram)
{
    sandbox.Write("a.txt", "caf\xE9\ntwo\n");
    const Process editor(Jarv({"a.txt"}));
    ASSERT_TRUE(WaitForTitle("a.txt"));
    const auto clipboardHolds = [this](std::string text) {
        return WaitUntil([&] { return Shell("xclip -o -selection clipboard 2>/dev/null") == text; });
    };

    Press("shift+Down shift+End ctrl+c");
    EXPECT_TRUE(clipboardHolds("café\ntwo"));

    sandbox.Write("outside", "\nü");
    // With -quiet, xclip stays in the foreground and serves the selection while this Process
    // lives.
    const Process owner({"sh", "-c", "exec xclip -quiet -selection clipboard outside 2>/dev/null"});
    ASSERT_TRUE(clipboardHolds("\nü"));
    Press("End ctrl+v ctrl+s");
    EXPECT_TRUE(WaitForFile("a.txt", "caf\xE9\ntwo\n\xFC\n"));
}

} // namespace
} // namespace jarv::test
