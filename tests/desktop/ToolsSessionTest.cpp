/*
 * Desktop tests of the programs that the editor starts: a shell, make and gcc. They run the real
 * tools in a real terminal or an output window, then follow the reported error to its source.
 * Where the caret landed is proved by typing an x, saving and reading the file back. Settings have
 * to be written before the editor starts.
 */
#include "support/Desktop.h"

#include <cstdlib>

namespace jarv::test {
namespace {

class ToolsSession : public DesktopTest {
protected:
    ToolsSession()
    {
        // Set before any editor runs, so that the editor and what it starts inherit them. The last
        // argument replaces a value that the user's own environment may have.
        setenv("TERMINAL", "xterm", 1);
        setenv("SHELL", "/bin/sh", 1);
    }

    bool WaitForTerminal()
    {
        // Error output is searched along with the rest, so a moment without an active window just
        // fails to match and is tried again.
        return WaitUntil([this] {
            return Shell("xprop -id $(xdotool getactivewindow 2>&1) WM_CLASS 2>&1").find("XTerm") !=
                   std::string::npos;
        });
    }

    /// Puts the lines at the head of the installed [Project] section.
    void SetProject(std::string_view lines)
    {
        const std::string ini = sandbox.ProgramPath("Jarv.INI");
        const std::string heading = "[Project]\r\n";
        std::string settings = sandbox.Read(ini);
        // The heading must be present with its CR LF, and the lines must bring their own line
        // ends, or they run into the entry that follows.
        settings.insert(settings.find(heading) + heading.size(), lines);
        sandbox.Write(ini, settings);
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
    // The terminal has taken the keyboard, so the frame must be active again before it can get
    // Alt+F.
    Shell("xdotool windowactivate --sync " + frame);
    Press("alt+f x");
    ASSERT_TRUE(WaitForExit(editor));

    ASSERT_TRUE(WaitForTerminal());
    // The relative name puts the file in sub only if the shell started there, and its content
    // shows that jStdErr is on the shell's path.
    Type("command -v jStdErr > found; exit\n");
    EXPECT_TRUE(WaitForFile("sub/found", sandbox.ProgramPath("jStdErr") + "\n"));
}

TEST_F(ToolsSession, AMakeInATerminalPausesAndThenLeadsToItsError)
{
    const std::string project = sandbox.Write("Makefile", "all:\n\t@gcc -c util.c\n");
    SetProject("Debug=YES\nDisplay=1\nCurrent=" + project + "\n");
    sandbox.Write("util.c", "\nint x = missing;\n");
    const Process editor(Jarv());
    ASSERT_TRUE(WaitForTitle("Jarv for Windows"));

    Press("alt+p m");
    ASSERT_TRUE(WaitForTerminal());
    // This Return answers the pause in the terminal. The next one is for the output window and
    // opens the error.
    Press("Return");
    ASSERT_TRUE(WaitForTitle("Project Output"));
    Press("Return");
    ASSERT_TRUE(WaitForTitle("util.c"));
    Press("x ctrl+s");
    EXPECT_TRUE(WaitForFile("util.c", "\nxint x = missing;\n"));
}

TEST_F(ToolsSession, NextErrorPassesAnIncludeChainAndAMakeLeadsIntoItsSubMake)
{
    sandbox.Write("src/old error handling.h", "#include \"w.h\"\n");
    sandbox.Write("src/w.h", "\nint g(void) { int unused; return 0; }\n");
    sandbox.Write("src/main.c", "#include \"old error handling.h\"\nint main(void) { return g(); }\n");
    sandbox.Write("sub dir/Makefile", "all:\n\tgcc -Wall -c \"error list.c\"\n");
    sandbox.Write("sub dir/error list.c", "int main(void)\n{\n    int x;\n    return 0;\n}\n");
    SetProject("Current=" + sandbox.Write("Makefile", "all:\n\t$(MAKE) -C \"sub dir\"\n") + "\n");
    const Process editor(Jarv({"src/main.c"}));
    ASSERT_TRUE(WaitForTitle("main.c"));

    // Alt+C marks a column, so the Compiler menu is reached from its neighbour.
    Press("alt+p Left c alt+v c");
    ASSERT_TRUE(WaitForTitle("Compiler Output"));
    // The compiler runs on its own, so the output is copied afresh at each try until its closing
    // line appears.
    ASSERT_TRUE(WaitUntil([this] {
        Press("ctrl+c");
        return Shell("xclip -o -selection clipboard 2>/dev/null").ends_with("completed with warnings.\n");
    }));
    Press("alt+v x Return");
    ASSERT_TRUE(WaitForTitle("w.h"));
    Press("x ctrl+s");
    EXPECT_TRUE(WaitForFile("src/w.h", "\nxint g(void) { int unused; return 0; }\n"));

    Press("alt+p m");
    ASSERT_TRUE(WaitForTitle("Project Output"));
    // The compiler names the file without its directory, so the editor has to find it through the
    // directory of the inner make.
    Press("Down Down Down Down Return");
    ASSERT_TRUE(WaitForTitle("error list.c"));
    Press("x ctrl+s");
    EXPECT_TRUE(WaitForFile("sub dir/error list.c", "int main(void)\n{\nx    int x;\n    return 0;\n}\n"));
}

} // namespace
} // namespace jarv::test
