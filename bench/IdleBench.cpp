#include "kit/ui/KitApplication.h"
#include "kit/ui/KitTimer.h"
#include "support/Editor.h"

#include <benchmark/benchmark.h>

namespace jarv {
namespace {

/// The CPU column is what five seconds of doing nothing cost. With 1, the clock shows seconds.
void IdleForFiveSeconds(benchmark::State& state)
{
    test::Editor editor;
    editor.sandbox.Write(editor.sandbox.ProgramPath("Jarv.INI"),
                         "[Editor Options]\nFileRead=1\nClock24Hour=" + std::to_string(state.range(0)) +
                             "\n");
    editor.Open("main.c", "int main() { return 0; }\n");
    editor.user.Wait(1000);

    for (auto _ : state) {
        const KitTimer end(5000, [] { TheApplication->Quit(); });
        TheApplication->Run();
    }
}

BENCHMARK(IdleForFiveSeconds)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace jarv
