#pragma once

#include "shell/frame/MainFrame.h"
#include "shell/frame/Managers.h"
#include "support/EditorTest.h"
#include "text/store/Document.h"
#include "tools/output/OutputWindow.h"

#include <gmock/gmock.h>

namespace jarv::test {

/// A file name that does harm wherever it is taken for shell text or a `printf` format.
inline constexpr std::string_view HostileName = "a b;touch x$(touch x)'%s%n$F.c";

/// The editor, with real programs run from it.
class ToolsTest : public EditorTest {
protected:
    Managers& GetManagers() { return static_cast<MainFrame&>(Frame()).GetManagers(); }

    bool IsBusy()
    {
        const Managers& managers = GetManagers();
        return managers.toolManager.IsBusy() || managers.compilerManager.IsBusy() ||
               managers.projectManager.IsBusy();
    }

    void RunToEnd(CommandId command)
    {
        Run(command);
        user.WaitUntil([this] { return !IsBusy(); });
    }

    /// Starts the editor with these lines in place of the installed ones of a section.
    void StartWith(std::string_view section, std::string_view lines)
    {
        sandbox.Write(sandbox.ProgramPath("Jarv.INI"), "[Editor Options]\nFileRead=1\nFileWrite=1\n[" +
                                                           std::string(section) + "]\n" + std::string(lines) +
                                                           "\n");
        Start();
    }

    /// The text of a make file that makes in "sub dir", where gcc finds one warning, at line 3 of "error
    /// list.c".
    std::string WriteSubMake()
    {
        sandbox.Write("sub dir/Makefile", "all:\n\tgcc -Wall -c \"error list.c\"\n");
        sandbox.Write("sub dir/error list.c", "int main(void)\n{\n    int x;\n    return 0;\n}\n");
        return "all:\n\t$(MAKE) -C \"sub dir\"\n";
    }

    /// What an output window lists after its banner.
    std::vector<std::string> Listed(WindowKind kind)
    {
        for (MdiChildWindow* window : Frame().ChildWindows()) {
            if (window->Kind() == kind) {
                const std::vector<std::string> lines = static_cast<OutputWindow*>(window)->Lines();
                return {lines.begin() + std::min<std::ptrdiff_t>(4, std::ssize(lines)), lines.end()};
            }
        }
        return {"<no window>"};
    }

    /// In the active output window, goes down to the first line that holds the text and presses Enter.
    void Follow(std::string_view text)
    {
        for (int line = 0; line < 30 && StatusLine().find(text) == std::string::npos; ++line)
            user.Press(line == 0 ? "Up" : "Down");
        user.Press("Return");
    }

    /// The active document and its line, as "main.c:3".
    std::string Place()
    {
        const Document* document = Context().ActiveDocument();
        return document ? std::string(document->File().ShortName()) + ':' +
                              std::to_string(document->CurrentLineNumber().Value() + 1)
                        : ActiveTitle();
    }
};

} // namespace jarv::test
