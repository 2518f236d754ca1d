/*
 * Times the scanner on one line of C, the loading of a dictionary, and the spell check of a long
 * document in an editor. The first two call their classes directly, while the last goes through a
 * command and reads its outcome from the status line.
 */
#include "language/spelling/SpellDictionary.h"
#include "language/syntax/ExtensionProfile.h"
#include "support/Editor.h"

#include <benchmark/benchmark.h>

namespace jarv {
namespace {

// Holds keywords, numbers, operators, a string and a comment, so one scan meets many kinds of
// token.
constexpr std::string_view SourceLine =
    R"(    if (count > 12 && !Report(table, "Nothing was found")) return -1; // The caller must try again.)";

void ScanLine(benchmark::State& state)
{
    const ExtensionProfile profile({.literal = '\\', .keywords = BuiltInKeywords()});
    for (auto _ : state) {
        for (std::string_view rest = SourceLine; !rest.empty();) {
            const Token token = profile.NextToken(rest);
            benchmark::DoNotOptimize(token);
            // The scanner has to return at least one character, or this loop would not end.
            rest.remove_prefix(token.text.size());
        }
    }
}
BENCHMARK(ScanLine);

void LoadDictionary(benchmark::State& state)
{
    const test::Sandbox sandbox;
    for (auto _ : state) {
        // A new dictionary for each pass, so each one reads the file again.
        if (!SpellDictionary(sandbox.ProgramPath("jSpell/English.DIC")).Load())
            state.SkipWithError("no dictionary");
    }
}
BENCHMARK(LoadDictionary)->Unit(benchmark::kMillisecond);

void SpellHundredThousandLines(benchmark::State& state)
{
    std::string text;
    for (int line = 0; line < 100'000; ++line)
        text.append(SourceLine).append("\n");
    test::Editor editor;
    editor.Open("large.c", text);
    for (auto _ : state)
        editor.Run(CommandId::SpellingDocument);
    // Looked at once, after the loop, so it speaks for the last pass.
    if (editor.StatusLine() != "The spell checking of the document is complete.")
        state.SkipWithError("the check did not finish");
}
BENCHMARK(SpellHundredThousandLines)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace jarv
