#include "support/Desktop.h"

#include <algorithm>

namespace jarv::test {
namespace {

class MouseSession : public DesktopTest {
protected:
    void Click(int x, int y, int button = 1)
    {
        Shell("xdotool mousemove --sync " + std::to_string(x) + ' ' + std::to_string(y) + " click " +
              std::to_string(button));
    }

    /// The number of the first line of a file that holds the text, counted from 1; 0 where none does.
    int LineWith(std::string_view name, std::string_view text)
    {
        const std::string content = sandbox.Read(name);
        const std::size_t found = content.find(text);
        return found == std::string::npos
                   ? 0
                   : 1 + static_cast<int>(std::count(content.begin(), content.begin() + found, '\n'));
    }
};

TEST_F(MouseSession, AClickIntoTheOtherWindowLandsWhereItPoints)
{
    std::string lines;
    for (int number = 1; number <= 200; ++number)
        lines += "line " + std::to_string(number) + '\n';
    sandbox.Write("a.txt", lines);
    sandbox.Write("b.txt", lines);
    Process editor(Jarv({"a.txt", "b.txt"}));
    ASSERT_TRUE(WaitForTitle("b.txt"));
    Shell("xdotool getwindowfocus windowmove --sync 0 0 windowsize --sync 1000 800");
    Press("alt+w v");

    Click(100, 400);
    Press("ctrl+Next");
    Shell("xdotool click --repeat 100 --delay 10 4");
    Click(900, 400);
    Click(100, 400);
    Type("X");
    Press("ctrl+s");

    ASSERT_TRUE(WaitUntil([&] { return LineWith("a.txt", "X") + LineWith("b.txt", "X") > 0; }));
    const int line = std::max(LineWith("a.txt", "X"), LineWith("b.txt", "X"));
    EXPECT_GT(line, 5);
    EXPECT_LT(line, 40);
}

} // namespace
} // namespace jarv::test
