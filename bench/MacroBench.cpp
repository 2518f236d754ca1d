/*
 * Times the two kinds of macro in a real editor: a script run by the interpreter, and recorded
 * keys played back. Both check that the work was done, so that a macro that fails early is not
 * taken for a fast one.
 */
#include "macro/run/EditorScriptInterpreter.h"
#include "shell/frame/MainFrame.h"
#include "shell/frame/Managers.h"
#include "support/Editor.h"
#include "text/store/Document.h"

#include <benchmark/benchmark.h>

namespace jarv::test {
namespace {

Managers& ManagersOf(Editor& editor)
{
    // The cast is not checked, so the editor's frame must be a MainFrame.
    return static_cast<MainFrame&>(editor.Frame()).GetManagers();
}

/// In the editor, so Escape is tested after every pass.
void MillionScriptPasses(benchmark::State& state)
{
    Editor editor;
    Managers& managers = ManagersOf(editor);
    const ScriptServices services{editor.Frame(), managers.searchEngine, managers.toolManager,
                                  managers.outputWindows};
    // 1000 times 1000 makes the million passes of the inner statement.
    const std::string script = editor.sandbox.Write("loop.jm", R"(int main()
        for (i = 0; i < 1000; i++)
            for (j = 0; j < 1000; j++)
                sum = sum + i * j % 7;)");

    for ([[maybe_unused]] auto pass : state)
        if (!EditorScriptInterpreter(services).Run(script))
            state.SkipWithError("the script failed");
}
BENCHMARK(MillionScriptPasses)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A macro of ten keys that adds a line, with the window repainted as it goes.
void TenThousandPlays(benchmark::State& state)
{
    constexpr int Plays = 10'000;

    Editor editor;
    editor.Open("text.c", "");
    // F7 starts and ends the recording. The one Return among the ten keys is why each play adds
    // exactly one line.
    editor.user.Press("F7 A B C D E Left Right X Y Return F7");
    for ([[maybe_unused]] auto pass : state) {
        // Counted anew in each pass, because the text keeps growing: the second pass starts 10,000
        // lines further on.
        const int lines = editor.Doc().LineCount();
        ManagersOf(editor).keyMacro.Play(Plays);
        if (editor.Doc().LineCount() != lines + Plays)
            state.SkipWithError("the macro was not played");
    }
}
BENCHMARK(TenThousandPlays)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace jarv::test
