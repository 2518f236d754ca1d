/*
 * Binds commands that move to the next or previous line that looks like the head of a function,
 * list such lines in the standard output window, and open the file named in the current line. The
 * function searches hand one line at a time to FunctionHeads, which returns the text to show or
 * nothing. Next and previous share one LastHits, kept alive by their handlers, so that a repeated
 * search steps off the line where it last stopped.
 */
#include "tools/commands/FinderCommands.h"

#include "editor/CommandContext.h"
#include "editor/CommandTable.h"
#include "editor/FileLocator.h"
#include "editor/view/EditorPane.h"
#include "kit/ui/KitApplication.h"
#include "text/services/Options.h"
#include "text/services/StatusReporter.h"
#include "text/store/Document.h"
#include "tools/ErrorLineParser.h"
#include "tools/output/OutputWindow.h"
#include "tools/output/OutputWindows.h"

#include <algorithm>
#include <array>
#include <memory>

namespace jarv {
namespace {

/// Recognises the lines that look like the head of a function.
class FunctionHeads {
public:
    explicit FunctionHeads(const Document& document) : document_(document) {}

    /// The line's number and what matched, as they are shown.
    std::optional<std::string> Describe(LineNumber line)
    {
        const std::string_view text = document_.LineAt(line).Text();
        // Lines count from zero inside and from one when shown: the line with value 41 gives "
        // 00042: " and then the matched text.
        const auto matches = [&](RegexMatcher& matcher, std::string_view pattern) {
            return matcher.Match(text, pattern)
                       ? std::optional(' ' + ZeroPadded(line.Value() + 1, 5) + ": " + matcher.MatchText())
                       : std::nullopt;
        };
        // A pattern from the options replaces the built-in ones altogether, and is also tried on
        // lines without a parenthesis.
        if (!TheOptions->RegexFunctions.empty())
            return matches(matchers_[0], TheOptions->RegexFunctions);
        // Each built-in pattern requires an opening parenthesis, so a line without one is
        // dismissed before three regex matches are tried.
        if (text.find('(') == text.npos)
            return std::nullopt;
        for (std::size_t n = 0; n < Patterns.size(); ++n) {
            if (auto description = matches(matchers_[n], Patterns[n]))
                return description;
        }
        return std::nullopt;
    }

private:
    /// A plain name after a type; a qualified name or an operator after a type; one without a type.
    static constexpr std::array<std::string_view, 3> Patterns = {
        "^[_a-z0-9]+[ &*\t]+[_a-z0-9 \t]*[_a-z0-9]+[ \t]*[(]+.*[^; ]+$",
        "^[_a-z0-9]+[ &*\t]+[_a-z0-9 \t]*[_a-z0-9&+=*<>]+[:_a-z0-9&+=*<>~]+[ \t]*[(]+.*[^; ]+$",
        "^[_a-z0-9&+=*<>]+[:_a-z0-9&+=*<>~]+[ \t]*[(]+.*[^; ]+$",
    };

    const Document& document_;
    /// One for each pattern, so that all stay compiled.
    std::array<RegexMatcher, Patterns.size()> matchers_{
        RegexMatcher(CaseMode::Ignore), RegexMatcher(CaseMode::Ignore), RegexMatcher(CaseMode::Ignore)};
};

/// A search that starts on one of these passes over it.
struct LastHits {
    // Unset until a search in that direction succeeds; an unset value equals no line, so the first
    // search also examines the current line.
    std::optional<LineNumber> forward;
    std::optional<LineNumber> backward;
};

bool FindFunction(CommandContext& context, LastHits& hits, int step)
{
    Document* document = context.ActiveDocument();
    if (!document)
        return false;
    const WaitCursor wait;
    ReportProgress(LoadMessage(step > 0 ? Text::ScanningNextFunction : Text::ScanningPreviousFunction));

    FunctionHeads heads(*document);
    LineNumber line = document->CurrentLineNumber();
    if (line == hits.forward || line == hits.backward || (step < 0 && line == document->VirtualLine()))
        line += step;
    for (; line >= 0 && line < document->VirtualLine(); line += step) {
        if (auto description = heads.Describe(line)) {
            // Done only after matching, because the patterns tell tabs from other characters.
            std::ranges::replace(*description, '\t', ' ');
            Report(*description);
            (step > 0 ? hits.forward : hits.backward) = line;
            document->GotoLine(line);
            return true;
        }
        // Escape is looked at after each line that does not match. A cancelled search leaves the
        // position and the last hits as they were.
        if (IsKeyDown(Key::Escape))
            return Refuse(Text::FunctionScanCancelled);
    }
    return Refuse(Text::NoFunctionsFound);
}

bool FunctionFindAll(OutputWindows& windows, CommandContext& context)
{
    EditorPane* pane = context.ActivePane();
    if (!pane)
        return true;
    const WaitCursor wait;
    ReportProgress(LoadMessage(Text::ScanningAllFunctions));

    FunctionHeads heads(pane->GetDocument());
    std::vector<std::string> lines;
    bool cancelled = false;
    for (LineNumber line; line < pane->GetDocument().VirtualLine() && !cancelled; ++line) {
        if (auto description = heads.Describe(line))
            lines.push_back(std::move(*description));
        // Ends the scan as soon as there is one line more than MaxLines, which bounds the work in
        // a very long document.
        if (std::ssize(lines) > OutputWindow::MaxLines)
            break;
        cancelled = IsKeyDown(Key::Escape);
    }

    // Heads found before a cancel are still shown, followed by the message that the scan was
    // cancelled.
    if (!lines.empty()) {
        OutputWindow& window = windows.Standard();
        window.AttachDocument(pane->Window());
        for (const std::string& line : lines)
            window.AddLine(line);
        if (cancelled)
            window.AddLine(LoadMessage(Text::FunctionScanCancelled));
        window.ShowAndFocus();
    }
    if (cancelled || lines.empty())
        Refuse(cancelled ? Text::FunctionScanCancelled : Text::NoFunctionsFound);
    return true;
}

bool FileOpenInLine(CommandContext& context)
{
    const Document* document = context.ActiveDocument();
    if (!document)
        return false;

    const std::string directory = PathParts(document->File().Name()).dir;
    const std::string_view line = document->LineAt(document->CurrentLineNumber()).Text();
    ErrorLineParser parser(directory);
    const auto name = parser.FindFileName(line);
    if (!name)
        return Refuse(NoFileInLineText);
    // The line number comes from the same text as the name, so the file can open at the place that
    // the line speaks of.
    if (!LocateAndOpenFile(context.Frame(), *name, directory, parser.FindLineNumber(line)))
        return Refuse(Text::CannotLocateFile, *name);
    context.RunHandler(CommandId::FileName);
    return true;
}

} // namespace

void BindFinderCommands(CommandTable& table, OutputWindows& windows)
{
    // Both handlers hold this one object, which outlives the function through them. With an object
    // each, a backward search would stop again on the line that a forward search had just found.
    const auto hits = std::make_shared<LastHits>();
    table.Bind(CommandId::FunctionFindNext,
               [hits](CommandContext& context) { return FindFunction(context, *hits, 1); });
    table.Bind(CommandId::FunctionFindPrevious,
               [hits](CommandContext& context) { return FindFunction(context, *hits, -1); });
    table.Bind(CommandId::FunctionFindAll, std::bind_front(FunctionFindAll, std::ref(windows)));
    table.Bind(CommandId::FileOpenInLine, FileOpenInLine);
}

} // namespace jarv
