/*
 * Times the loading, saving and editing of a generated C source, on a bare document and through a
 * whole editor. LoadFloor and SaveFloor do the same file work with plain library and system calls,
 * which gives Load and Save something to be compared with. Preparation stays outside the timed
 * loops, so a pass pays only for the step it is named after. Work that uses up its own starting
 * point is registered with one iteration, and the whole function is repeated instead.
 */
#include "editor/EditorFrame.h"
#include "editor/view/EditorPane.h"
#include "support/Editor.h"
#include "support/PaintCounter.h"
#include "text/services/Options.h"
#include "text/store/Document.h"

#include <benchmark/benchmark.h>

#include <fstream>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace jarv::test {
namespace {

constexpr int LargeFile = 1'000'000;

/// Forty bytes a line, on average.
std::string Source(int lines)
{
    constexpr std::string_view pattern[] = {
        "/* Adds up the entries of the table that are in use. */\n",
        "static int Total(const struct entry *table, int count)\n",
        "{\n",
        "    return count > 0 ? table->size + Total(table + 1, count - 1) : 0; /* or none */\n",
        "}\n",
    };
    std::string text;
    for (int line = 0; line < lines; ++line)
        text += pattern[line % std::size(pattern)];
    return text;
}

/// What a document needs when it has no window, and a large file to work on.
struct LargeSource {
    /// Gives freed memory back, so that each pass pays for its own as a fresh process would.
    LargeSource() { malloc_trim(0); }

    // The order of the members matters: the options take their path from the sandbox, and the file
    // is written there from the text. The constructor's body runs after all of them, so the
    // trimming also covers what building the text left behind.
    Sandbox sandbox;
    Options options{sandbox.ProgramPath("Jarv")};
    std::string text = Source(LargeFile);
    std::string path = sandbox.Write("large.c", text);
};

double AllocatedMegabytes()
{
    // Large blocks are mapped on their own and are missing from uordblks, so hblkhd has to be
    // added to see a big text at all.
    const auto info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / 1e6;
}

void LoadFloor(benchmark::State& state)
{
    const LargeSource source;
    // Outside the loop, so that freeing the lines is not timed. Nothing empties it between passes,
    // so more than one iteration would pile up copies.
    std::vector<std::string> lines;
    for ([[maybe_unused]] auto pass : state) {
        std::ifstream file{source.path};
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
    }
}

void Load(benchmark::State& state)
{
    const LargeSource source;
    // Taken before the document exists, so the counters include the document itself but not the
    // source text.
    const double before = AllocatedMegabytes();
    Document document;
    document.File().SetName(source.path);
    for ([[maybe_unused]] auto pass : state)
        document.File().Load();

    state.counters["file_MB"] = static_cast<double>(source.text.size()) / 1e6;
    state.counters["loaded_MB"] = AllocatedMegabytes() - before;
    // One edit after the load. Both counters start from the same base, so edited_MB less loaded_MB
    // is what the first change costs in memory.
    document.NewLine();
    state.counters["edited_MB"] = AllocatedMegabytes() - before;
}

/// Through the frame, with the progress on the status line. "paints" counts the windows repainted.
void OpenInTheFrame(benchmark::State& state)
{
    Editor editor;
    const std::string path = editor.sandbox.Write("large.c", Source(LargeFile));
    // The frame is there and has settled before the counter and the clock start, so neither
    // includes its first paint.
    editor.Frame();
    editor.user.Settle();
    const PaintCounter paints;
    for ([[maybe_unused]] auto pass : state) {
        editor.Frame().OpenDocument(path);
        editor.user.Settle();
    }
    state.counters["paints"] = paints.Count();
}

void SaveFloor(benchmark::State& state)
{
    const LargeSource source;
    for ([[maybe_unused]] auto pass : state) {
        const int file = open(source.path.c_str(), O_WRONLY | O_TRUNC);
        // A short write counts as a failure too. If the file can't be opened, the write on -1
        // fails and ends in the same message. The fsync makes the pass wait for the disk and not
        // just for the page cache.
        if (write(file, source.text.data(), source.text.size()) != std::ssize(source.text) ||
            fsync(file) != 0)
            state.SkipWithError("the file was not written");
        close(file);
    }
}

void Save(benchmark::State& state)
{
    const LargeSource source;
    Document document;
    document.File().SetName(source.path);
    // Loaded once, ahead of the loop, so that only the saving is timed.
    document.File().Load();
    for ([[maybe_unused]] auto pass : state) {
        if (document.File().Save() != SaveResult::Saved)
            state.SkipWithError("the file was not written");
    }
}

/// A line break and a comment that opens, each painted, and their undo.
void EditInTheMiddle(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    Editor editor;
    editor.Open("source.c", Source(lines));
    // 102 and 500,002 both leave 2 when divided by five, so the cursor lands on the same line of
    // the pattern in the short and in the long file.
    editor.Doc().GotoLine(LineNumber{lines / 2 + 2});
    editor.Pane().Refresh();
    const auto edit = [&] {
        // Three characters typed and three undos, so that the next pass finds the text as this one
        // did.
        editor.user.Type("\n/*");
        editor.user.Press("Ctrl+Z Ctrl+Z Ctrl+Z");
    };
    // One untimed round first, so that work done only on the first edit stays out of the average.
    edit();
    for ([[maybe_unused]] auto pass : state)
        edit();
}

// Whether the pass runs the command itself or takes it back.
enum class Timed { Command, Undo };

// Needs a single iteration: after a delete there is nothing left to delete, and after the undo
// nothing left to undo.
void OnAllLines(benchmark::State& state, CommandId command, Timed timed)
{
    Editor editor;
    editor.Open("source.c", Source(static_cast<int>(state.range(0))));
    editor.Run(CommandId::MarkSelectAll);
    // The change to be undone is made here, before the paint counter and the clock start.
    if (timed == Timed::Undo)
        editor.Run(command);
    const PaintCounter paints;
    for ([[maybe_unused]] auto pass : state)
        editor.Run(timed == Timed::Undo ? CommandId::Undo : command);
    state.counters["paints"] = paints.Count();
}

/// The end of the mark follows the cursor all the while.
void WhileMarking(benchmark::State& state, CommandId command)
{
    Editor editor;
    editor.Open("source.c", Source(static_cast<int>(state.range(0))));
    // The mark is begun at the cursor and not ended, so the move to the end stretches it over the
    // text.
    editor.Run(CommandId::MarkBlockSet);
    editor.Run(CommandId::MoveDocumentEnd);
    const PaintCounter paints;
    for ([[maybe_unused]] auto pass : state)
        editor.Run(command);
    state.counters["paints"] = paints.Count();
    // A command that did nothing while the marking is on would otherwise pass for a very fast one.
    if (!editor.Doc().IsModified())
        state.SkipWithError("nothing was changed");
}

/// For work that is the same only the first time.
void OnePass(benchmark::internal::Benchmark* benchmark)
{
    // Each repetition calls the whole function again and so gets fresh preparation. Real time is
    // used because waiting for the disk does not show up as CPU time.
    benchmark->Iterations(1)->Repetitions(5)->ReportAggregatesOnly()->UseRealTime()->Unit(
        benchmark::kMillisecond);
}

void TwoSizes(benchmark::internal::Benchmark* benchmark)
{
    // The second size is four times the first, so work that grows with the number of lines should
    // take about four times as long.
    OnePass(benchmark->Arg(100'000)->Arg(400'000));
}

BENCHMARK(LoadFloor)->Apply(OnePass);
BENCHMARK(Load)->Apply(OnePass);
BENCHMARK(OpenInTheFrame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SaveFloor)->Apply(OnePass);
BENCHMARK(Save)->Apply(OnePass);
// With 200 lines against a million, the two results show whether the cost of an edit depends on
// the length of the file.
BENCHMARK(EditInTheMiddle)->Arg(200)->Arg(LargeFile)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OnAllLines, Indent, CommandId::MarkShiftRight, Timed::Command)->Apply(TwoSizes);
BENCHMARK_CAPTURE(OnAllLines, UndoIndent, CommandId::MarkShiftRight, Timed::Undo)->Apply(TwoSizes);
BENCHMARK_CAPTURE(OnAllLines, UpperCase, CommandId::MarkCaseUpper, Timed::Command)->Apply(TwoSizes);
BENCHMARK_CAPTURE(OnAllLines, UndoUpperCase, CommandId::MarkCaseUpper, Timed::Undo)->Apply(TwoSizes);
BENCHMARK_CAPTURE(OnAllLines, Delete, CommandId::MarkDelete, Timed::Command)->Apply(TwoSizes);
BENCHMARK_CAPTURE(OnAllLines, UndoDelete, CommandId::MarkDelete, Timed::Undo)->Apply(TwoSizes);
BENCHMARK_CAPTURE(WhileMarking, Indent, CommandId::MarkShiftRight)->Apply(TwoSizes);
BENCHMARK_CAPTURE(WhileMarking, UpperCase, CommandId::MarkCaseUpper)->Apply(TwoSizes);
BENCHMARK_CAPTURE(WhileMarking, Delete, CommandId::MarkDelete)->Apply(TwoSizes);

} // namespace
} // namespace jarv::test
