/*
 * Times searches that find nothing and replacements that hit each line, on generated C lines.
 * Strcasestr runs over the same lines without an editor, as a measure for the searches. The
 * searches leave the text alone, while each replacing pass works on what the one before it left,
 * so the number of matches is checked every time.
 */
#include "editor/search/SearchEngine.h"
#include "support/Editor.h"
#include "support/PaintCounter.h"
#include "text/store/Document.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace jarv::test {
namespace {

constexpr int ManyLines = 1'000'000;
// Shares its first seven letters with the "counter" in each line, so the search meets a near miss
// everywhere and can't give up at the first letter.
constexpr const char* AbsentWord = "counterfeit";

std::vector<std::string> SourceLines(int count)
{
    const std::string endings[] = {"] = Lookup(table, key);", "] += weight * 3; /* sum */", "]--;",
                                   "] = \"no entry for this\";"};
    std::vector<std::string> lines;
    for (int number = 0; number < count; ++number)
        lines.push_back("    counter[" + std::to_string(number) + endings[number % std::size(endings)]);
    return lines;
}

void OpenSource(Editor& editor, int count)
{
    std::string text;
    for (const std::string& line : SourceLines(count))
        text += line + '\n';
    editor.Open("source.c", text);
}

/// The floor for `SearchInVain`.
void Strcasestr(benchmark::State& state)
{
    const std::vector<std::string> lines = SourceLines(ManyLines);
    for ([[maybe_unused]] auto pass : state) {
        for (const std::string& line : lines)
            benchmark::DoNotOptimize(strcasestr(line.c_str(), AbsentWord));
    }
}
BENCHMARK(Strcasestr)->Iterations(10)->Unit(benchmark::kMillisecond);

void SearchInVain(benchmark::State& state, const char* text, SearchOptions options)
{
    Editor editor;
    OpenSource(editor, ManyLines);
    // Going upwards from the start there would be nothing to search, so the cursor is moved to the
    // end first.
    if (!options.forward)
        editor.Doc().GotoEnd();
    SearchEngine engine;
    engine.SetFindText(text);
    engine.options = options;
    for ([[maybe_unused]] auto pass : state) {
        // A match would stop the search early, and the time would no longer be that of the whole
        // text.
        if (engine.FindMatch(editor.Pane()))
            state.SkipWithError("the text was found");
    }
}
BENCHMARK_CAPTURE(SearchInVain, Word, AbsentWord, {})->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchInVain, WordUpwards, AbsentWord, {.forward = false})
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
// Fits each line as far as the closing bracket and then fails, since no line has a shift
// assignment after it.
BENCHMARK_CAPTURE(SearchInVain, Regex, "\\<[a-z_]+\\[[0-9]+\\] *(<<|>>)=", {.regExpress = true})
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

/// With a match in each line, and up to the end of the repaint. "paints" counts the windows repainted.
void ReplaceAll(benchmark::State& state, const char* text, SearchOptions options)
{
    const auto lines = static_cast<int>(state.range(0));
    Editor editor;
    OpenSource(editor, lines);
    SearchEngine engine;
    engine.SetFindText(text);
    // Each pass must find one match in each line again, so the replacement has to bring the found
    // text back: "counter" becomes "the_counter", then "the_the_counter". The lines therefore grow
    // a little with each pass.
    engine.SetReplaceText("the_\\");
    engine.options = options;
    engine.options.replaceAll = true;
    const PaintCounter paints;
    for ([[maybe_unused]] auto pass : state) {
        if (engine.ReplaceMatch(editor.Pane()) != lines)
            state.SkipWithError("not one match in each line");
        editor.user.Settle();
    }
    // Divided by the iterations, so it is the paints of one replacement and not of all three.
    state.counters["paints"] = benchmark::Counter(paints.Count(), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(ReplaceAll, Word, "counter", {})
    ->Arg(100'000)
    ->Arg(400'000)
    ->Arg(800'000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReplaceAll, Regex, "[a-z_]+\\[", {.regExpress = true})
    ->Arg(100'000)
    ->Arg(400'000)
    ->Arg(800'000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace jarv::test
