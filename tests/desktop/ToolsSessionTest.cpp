#include "support/Desktop.h"

#include <cstdlib>

namespace jarv::test {
namespace {

class ToolsSession : public DesktopTest {
protected:
    ToolsSession()
    {
        setenv("TERMINAL", "xterm", 1);
        setenv("SHELL", "/bin/sh", 1);
    }

    bool WaitForTerminal()
    {
        return WaitUntil([this] {
            return Shell("xprop -id $(xdotool getactivewindow 2>&1) WM_CLASS 2>&1").find("XTerm") !=
                   std::string::npos;
        });
    }
};

TEST_F(ToolsSession, TheShellOpensInTheDocumentsDirectoryAndOutlivesTheEditor)
{
    sandbox.Write("sub/a.txt", "");
    Process editor(Jarv({"sub/a.txt"}));
    ASSERT_TRUE(WaitForTitle("a.txt"));
    const std::string frame = Shell("xdotool getactivewindow");

    Press("alt+z");
    ASSERT_TRUE(WaitForTerminal());
    Shell("xdotool windowactivate --sync " + frame);
    Press("alt+f x");
    ASSERT_TRUE(WaitForExit(editor));

    ASSERT_TRUE(WaitForTerminal());
    Type("command -v jStdErr > found; exit\n");
    EXPECT_TRUE(WaitForFile("sub/found", sandbox.ProgramPath("jStdErr") + "\n"));
}

TEST_F(ToolsSession, AMakeInATerminalPausesAndThenLeadsToItsError)
{
    const std::string ini = sandbox.ProgramPath("Jarv.INI");
    const std::string project = sandbox.Write("Makefile", "all:\n\t@gcc -c util.c\n");
    const std::string heading = "[Project]\r\n";
    std::string settings = sandbox.Read(ini);
    settings.insert(settings.find(heading) + heading.size(),
                    "Debug=YES\nDisplay=1\nCurrent=" + project + "\n");
    sandbox.Write(ini, settings);
    sandbox.Write("util.c", "\nint x = missing;\n");
    const Process editor(Jarv());
    ASSERT_TRUE(WaitForTitle("Jarv for Windows"));

    Press("alt+p m");
    ASSERT_TRUE(WaitForTerminal());
    Press("Return");
    ASSERT_TRUE(WaitForTitle("Project Output"));
    Press("Return");
    ASSERT_TRUE(WaitForTitle("util.c"));
    Press("x ctrl+s");
    EXPECT_TRUE(WaitForFile("util.c", "\nxint x = missing;\n"));
}

} // namespace
} // namespace jarv::test
