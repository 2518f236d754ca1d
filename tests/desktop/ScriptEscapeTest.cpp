#include "support/Desktop.h"

namespace jarv::test {
namespace {

using ScriptEscape = DesktopTest;

TEST_F(ScriptEscape, StopsAnEndlessLoopWhetherTappedOrHeld)
{
    const struct {
        std::string loop;
        std::string escape;
    } cases[] = {
        {"while (1) n++;", "key --delay 0 Escape"},
        {"for (i = 0; 1; i++) {}", "keydown Escape"},
        {"while (1) yield();", "key --delay 0 Escape"},
    };
    sandbox.Write("a.txt", "\n");
    const Process editor(Jarv({"a.txt"}));
    std::string text;
    for (const auto& [loop, escape] : cases) {
        SCOPED_TRACE(loop);
        // The saved file shows that the script has reached its loop.
        sandbox.Write(sandbox.ProgramPath("jScript/s.jm"), "int main() put_char('<'); FileSave(); " + loop);
        ASSERT_TRUE(WaitForTitle("a.txt"));
        Press("alt+m x");
        ASSERT_TRUE(WaitForTitle("Execute Macro Script"));
        Type("s.jm");
        Press("Return");
        ASSERT_TRUE(WaitForFile("a.txt", (text += '<') + '\n'));
        ASSERT_TRUE(WaitForTitle("a.txt"));

        Shell("xdotool " + escape);
        // Only a script that was stopped has written to this window, and so opened it.
        Press("F6");
        ASSERT_TRUE(WaitForTitle("Standard Output"));
        Shell("xdotool keyup Escape");
        Press("alt+f c");
    }
}

} // namespace
} // namespace jarv::test
