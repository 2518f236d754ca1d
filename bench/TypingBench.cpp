#include "editor/EditorFrame.h"
#include "editor/view/EditorPane.h"
#include "kit/ui/KitMdi.h"
#include "support/Editor.h"
#include "text/store/Document.h"

#include <benchmark/benchmark.h>

#include <string>

namespace jarv::test {
namespace {

constexpr int Rows = 50;

/// Opens that many lines of C in a pane of `Rows` rows, with the cursor in the middle of them.
void OpenSource(Editor& editor, int lines)
{
    std::string text;
    for (int number = 0; number < lines; ++number)
        text += "    if (count[" + std::to_string(number) +
                "] > limit) return Report(\"too many\", 0x1F); /* why */\n";
    editor.Open("source.c", text);

    KitMdiFrame& frame = editor.Frame().Window();
    Rect bounds = frame.Bounds();
    bounds.bottom += Rows * editor.Pane().Geometry().Unit().height - editor.Pane().ClientSize().height;
    frame.SetBounds(bounds);
    editor.user.Settle();

    editor.Doc().GotoPosition(LineNumber{lines / 2}, Column{4});
    editor.Run(CommandId::ScrollLinePageCenter);
}

/// From the key event to the end of the repaint and of the idle work.
void TypedKey(benchmark::State& state)
{
    Editor editor;
    OpenSource(editor, static_cast<int>(state.range(0)));
    bool typed = false;
    for ([[maybe_unused]] auto pass : state) {
        editor.user.Press(typed ? "Backspace" : "X");
        typed = !typed;
    }
}
BENCHMARK(TypedKey)->Arg(200)->Arg(1'000'000)->Iterations(4000)->Unit(benchmark::kMillisecond);

void FullRepaint(benchmark::State& state)
{
    Editor editor;
    OpenSource(editor, 200);
    for ([[maybe_unused]] auto pass : state) {
        editor.Pane().Invalidate();
        editor.user.Settle();
    }
    state.counters["rows"] = editor.Pane().Geometry().VisibleRows();
}
BENCHMARK(FullRepaint)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace jarv::test
