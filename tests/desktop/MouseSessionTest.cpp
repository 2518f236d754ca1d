/*
 * Checks that a click which also changes the active window puts the cursor at the line under the
 * pointer, and does not first scroll the view back to the old cursor. Start fixes the frame's
 * place and size, so that the pixel positions in the tests mean the same spot at every run.
 */
#include "support/Desktop.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace jarv::test {
namespace {

class MouseSession : public DesktopTest {
protected:
    /// Opens the files, each of 200 lines, in a frame of 1000 by 800 pixels at the top left of the screen.
    void Start(const std::vector<std::string>& names)
    {
        std::string lines;
        for (int number = 1; number <= 200; ++number)
            lines += "line " + std::to_string(number) + '\n';
        for (const std::string& name : names)
            sandbox.Write(name, lines);
        editor_.emplace(Jarv(names));
        ASSERT_TRUE(WaitForTitle(names.back()));
        Shell("xdotool getwindowfocus windowmove --sync 0 0 windowsize --sync 1000 800");
    }

    /// The cursor at the end, the view at the top.
    void LeaveTheCursorBelowTheView(int x, int y)
    {
        Click(x, y);
        Press("ctrl+Next");
        // Button 4 is the wheel turned up. It scrolls the view and leaves the cursor at the end of
        // the text.
        Shell("xdotool click --repeat 100 --delay 10 4");
    }

    void Click(int x, int y)
    {
        Shell("xdotool mousemove " + std::to_string(x) + ' ' + std::to_string(y) + " click 1");
    }

    /// Where a character typed now lands, counted from 1.
    int LineOfTyping(const std::vector<std::string>& names)
    {
        // The text has no capital X, so the first one found is the one typed. With two line ends
        // before it the result is 3; 0 means that it was not found.
        Type("X");
        Press("ctrl+s");
        int line = 0;
        EXPECT_TRUE(WaitUntil([&] {
            for (const std::string& name : names) {
                const std::string content = sandbox.Read(name);
                if (const std::size_t found = content.find('X'); found != std::string::npos)
                    line = 1 + static_cast<int>(std::count(content.begin(), content.begin() + found, '\n'));
            }
            return line > 0;
        }));
        return line;
    }

private:
    std::optional<Process> editor_;
};

TEST_F(MouseSession, AClickIntoTheOtherWindowLandsWhereItPoints)
{
    Start({"a.txt", "b.txt"});
    Press("alt+w v");
    LeaveTheCursorBelowTheView(100, 400);
    Click(900, 400);
    Click(100, 400);
    const int line = LineOfTyping({"a.txt", "b.txt"});
    EXPECT_GT(line, 5);
    EXPECT_LT(line, 40);
}

TEST_F(MouseSession, AClickThatBringsTheFrameBackLandsWhereItPoints)
{
    Start({"a.txt"});
    LeaveTheCursorBelowTheView(60, 400);
    Press("alt+e f");
    ASSERT_TRUE(WaitForTitle("Find"));
    Click(60, 400);
    const int line = LineOfTyping({"a.txt"});
    EXPECT_GT(line, 5);
    EXPECT_LT(line, 40);
}

} // namespace
} // namespace jarv::test
