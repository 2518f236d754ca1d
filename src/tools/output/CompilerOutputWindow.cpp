/*
 * Leads from the lines of a compile's output to the places they name, mostly in the attached
 * document. Stepping searches the list for a line that classifies as an error or warning, selects
 * it and hands over to the selection handler, which moves the document's cursor. Enter or a double
 * click goes further and can open another file.
 */
#include "tools/output/CompilerOutputWindow.h"

#include "editor/EditorFrame.h"
#include "editor/view/DocumentWindow.h"
#include "text/services/StatusReporter.h"
#include "text/store/Document.h"
#include "tools/ErrorLineParser.h"

namespace jarv {

CompilerOutputWindow::CompilerOutputWindow(EditorFrame& frame)
    : OutputWindow(frame, "Compiler Output", WindowKind::CompilerOutput)
{
}

void CompilerOutputWindow::NextError()
{
    // Without a selection the search begins at index -1 + 1 = 0, the top of the list.
    StepToError(List().Selection().value_or(-1), 1);
}

void CompilerOutputWindow::PreviousError()
{
    // Without a selection the first index tried is 0 - 1 = -1, so the loop finds nothing.
    StepToError(List().Selection().value_or(0), -1);
}

void CompilerOutputWindow::StepToError(int from, int step)
{
    const std::string compiledFile = CompiledFile();
    const int count = List().Count();
    for (int index = from + step; index >= 0 && index < count; index += step) {
        if (ParserAt(index).Classify(compiledFile, List().ItemText(index)) != Severity::None) {
            List().Select(index);
            return OnSelect();
        }
    }

    // Past the last error the selection goes to the last line, before the first one it is cleared.
    // The base handler is called by name so that the attached document's cursor stays. There is no
    // refusal if the last line is itself an error.
    List().Select(step > 0 && count > 0 ? std::optional(count - 1) : std::nullopt);
    OutputWindow::OnSelect();
    if (ParserForSelectedLine().Classify(compiledFile, SelectedLine()) == Severity::None)
        Refuse(NoMoreErrorsText);
}

void CompilerOutputWindow::OnSelect()
{
    if (!Attached())
        return;
    // A line about another file must not move the cursor of the compiled document.
    if (const ErrorLine line = ParseSelectedLine(); line.lineNumber > 0 && line.otherFile.empty()) {
        MoveAttachedTo(line.lineNumber);
        // Stepping may be started from a third window, which could cover the document.
        if (Frame().ActiveWindow() != this && Frame().ActiveWindow() != Attached())
            Attached()->BringForward();
    }
    OutputWindow::OnSelect();
}

bool CompilerOutputWindow::GotoLine()
{
    if (!Attached())
        return false;

    ErrorLineParser parser = ParserForSelectedLine();
    const ErrorLine line = parser.Parse(CompiledFile(), SelectedLine());
    if (line.severity == Severity::None) {
        const auto name = parser.FindFileName(SelectedLine());
        return name ? OpenOrRefuse(*name, 0, parser.Folder())
                    : Refuse("This line does not contain an error.");
    }
    // The other file is opened first, so a failure returns before the selection is handled.
    if (line.lineNumber == 0 || line.otherFile.empty())
        Attached()->BringForward();
    else if (!OpenOrRefuse(line.otherFile, line.lineNumber, parser.Folder()))
        return false;
    OnSelect();
    return true;
}

ErrorLine CompilerOutputWindow::ParseSelectedLine()
{
    return ParserForSelectedLine().Parse(CompiledFile(), SelectedLine());
}

std::string CompilerOutputWindow::CompiledFile() const
{
    return Attached() ? Attached()->GetDocument().File().Name() : "";
}

bool CompilerOutputWindow::OpenOrRefuse(const std::string& name, int lineNumber, const std::string& folder)
{
    return OpenFileAtLine(name, lineNumber, folder) || Refuse(Text::FileOpenFailed, name);
}

} // namespace jarv
