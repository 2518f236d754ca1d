#include "tools/compile/CompilerManager.h"

#include "editor/view/DocumentWindow.h"
#include "text/files/Paths.h"
#include "text/store/Document.h"
#include "tools/ToolVariables.h"
#include "tools/dialogs/CompilerOptionsDialog.h"
#include "tools/output/CompilerOutputWindow.h"
#include "tools/output/OutputWindows.h"

namespace jarv {
namespace {

constexpr BatchStyle Style{.iniSection = "Compiler",
                           .noun = "Compilation",
                           .process = "compile command",
                           .listsOutcome = true,
                           .startFailure = ReportKind::Refusal};

} // namespace

CompilerManager::CompilerManager(OutputWindows& windows, const ToolVariables& variables)
    : windows_(windows),
      variables_(variables),
      run_(Style),
      commands_(CompileCommands::Read(Style.iniSection))
{
}

CompilerManager::~CompilerManager()
{
    commands_.Write(Style.iniSection);
}

CompilerOutputWindow& CompilerManager::Output() const
{
    return windows_.Compiler(source_);
}

void CompilerManager::CompileDocument(DocumentWindow& window)
{
    DeleteTemporaryFiles();
    source_ = &window;
    Output().AttachDocument(window);

    const std::string& path = window.GetDocument().File().Name();
    switch (window.SaveIfModified()) {
    case SaveResult::Saved:
        return Start(path);
    case SaveResult::Failed:
        return Report(Text::UpdateFailed, ReportKind::HeldError, path);
    case SaveResult::FileKept:
        break;
    }
}

void CompilerManager::Start(const std::string& path)
{
    const std::string format = commands_.FormatFor(FileExtension(path));
    if (format.empty() && run_.Settings().writesBatchFile)
        return Report(Text::NoCompileCommand, ReportKind::HeldError);

    const BatchFiles files(path);
    const ShellText command = variables_.ExpandCommand(format, files.subject);
    if (run_.Start(files, command, files.subject, [this](Severity outcome) { Present(outcome, true); }))
        files_ = files;
}

void CompilerManager::ShowResults()
{
    if (files_ && !IsBusy())
        return run_.Judge(*files_, [this](Severity outcome) { Present(outcome, false); });
    Output().StartAfresh();
    Output().ShowAndFocus();
}

void CompilerManager::Present(Severity outcome, bool justEnded)
{
    if (files_)
        run_.Present(Output(), *files_, outcome, !justEnded, justEnded);
}

void CompilerManager::ShowOptions(KitWindow& parent)
{
    CompileCommands edited = commands_;
    if (CompilerOptionsDialog(parent, run_.Settings(), edited).RunModal())
        commands_ = edited;
}

void CompilerManager::DocumentClosed(const DocumentWindow& window)
{
    if (source_ != &window)
        return;
    source_ = nullptr;
    DeleteTemporaryFiles();
}

void CompilerManager::DeleteTemporaryFiles()
{
    if (!files_)
        return;
    run_.DeleteErrorFile(*files_);
    if (run_.Settings().writesBatchFile && !run_.Settings().debug)
        run_.DeleteBatchFile(*files_);
    files_.reset();
}

} // namespace jarv
