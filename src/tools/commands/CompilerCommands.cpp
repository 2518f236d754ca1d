/*
 * Connects the compiler commands to the compiler manager and the output windows. Each handler gets
 * its manager or windows when it is bound, and the command context when the command is run.
 * Compiling needs an active document window and a named file, and asks for a name if there is
 * none. The commands that step through errors use the compiler's window if it is open and do not
 * create it.
 */
#include "tools/commands/CompilerCommands.h"

#include "editor/CommandContext.h"
#include "editor/CommandTable.h"
#include "editor/EditorFrame.h"
#include "editor/view/DocumentWindow.h"
#include "text/store/Document.h"
#include "tools/compile/CompilerManager.h"
#include "tools/output/CompilerOutputWindow.h"
#include "tools/output/OutputWindows.h"

namespace jarv {
namespace {

bool CompilerCompile(CompilerManager& compiler, CommandContext& context)
{
    context.SuppressRefresh();
    DocumentWindow* window = AsDocumentWindow(context.Frame().ActiveWindow());
    // Asked before the window is looked at, so a second compile during a run gives a beep and no
    // message. A refusal counts as handled and returns true.
    if (compiler.IsBusy()) {
        SoundBeep(Sound::Refusal);
        return true;
    }
    if (!window) {
        Refuse(Text::NoActiveDocument);
        return true;
    }

    const DocumentFile& file = window->GetDocument().File();
    // An untitled document is sent through the Save As command first; if that returns false, so
    // does this one.
    if (!file.HasName() && !context.RunHandler(CommandId::FileSaveAs))
        return false;
    // The name is asked for again, because Save As can return true and the document may still have
    // none.
    if (file.HasName())
        compiler.CompileDocument(*window);
    return true;
}

bool CompilerSetup(CompilerManager& compiler, CommandContext& context)
{
    compiler.ShowOptions(context.Frame().Window());
    return true;
}

bool CompilerOutputView(CompilerManager& compiler, CommandContext& context)
{
    // An open output window is just brought forward; the results are asked for when there is none.
    if (!context.ActivateWindowOfKind(WindowKind::CompilerOutput))
        compiler.ShowResults();
    context.SuppressRefresh();
    return true;
}

bool CompilerOutputCopy(OutputWindows& windows, CommandContext&)
{
    return windows.CopyToClipboard(WindowKind::CompilerOutput);
}

/// Without a window there is nothing to step through, and none is made for it.
template <void (CompilerOutputWindow::*Step)()>
bool CompilerOutputStep(OutputWindows& windows, CommandContext&)
{
    // The step is a template argument, so going forward and back share this check for an open
    // window.
    if (CompilerOutputWindow* window = windows.CompilerIfOpen())
        (window->*Step)();
    else
        Refuse(NoMoreErrorsText);
    return true;
}

} // namespace

void BindCompilerCommands(CommandTable& table, CompilerManager& compiler, OutputWindows& windows)
{
    const auto bind = [&](CommandId id, auto handler) {
        // `std::bind_front` stores copies of its arguments, so `std::ref` is needed to reach the
        // one manager. The manager and the windows therefore have to live as long as the bound
        // handlers are used.
        table.Bind(id, std::bind_front(handler, std::ref(compiler)));
    };
    bind(CommandId::CompilerCompile, CompilerCompile);
    bind(CommandId::CompilerSetup, CompilerSetup);
    bind(CommandId::CompilerOutputView, CompilerOutputView);
    table.Bind(CommandId::CompilerOutputCopy, std::bind_front(CompilerOutputCopy, std::ref(windows)));
    table.Bind(CommandId::CompilerOutputNext,
               std::bind_front(CompilerOutputStep<&CompilerOutputWindow::NextError>, std::ref(windows)));
    table.Bind(CommandId::CompilerOutputPrevious,
               std::bind_front(CompilerOutputStep<&CompilerOutputWindow::PreviousError>, std::ref(windows)));
}

} // namespace jarv
