#pragma once

#include "kit/ui/KitWindow.h"
#include "tools/compile/BatchRun.h"
#include "tools/compile/CompileCommands.h"

namespace jarv {

class CompilerOutputWindow;
class DocumentWindow;
class OutputWindows;
class ToolVariables;

/// Compiles a document, and shows the result in the Compiler Output window.
class CompilerManager {
public:
    CompilerManager(OutputWindows& windows, const ToolVariables& variables);
    ~CompilerManager();

    bool IsBusy() const { return run_.IsBusy(); }

    /// Saves a named document and starts its compile. Whatever stops that is reported.
    void CompileDocument(DocumentWindow& window);
    /// Brings the window forward with the result of the last compile.
    void ShowResults();
    void ShowOptions(KitWindow& parent);
    void DocumentClosed(const DocumentWindow& window);

private:
    CompilerOutputWindow& Output() const;
    void Start(const std::string& path);
    void Present(Severity outcome, bool justEnded);
    void DeleteTemporaryFiles();

    OutputWindows& windows_;
    const ToolVariables& variables_;
    BatchRun run_;
    CompileCommands commands_;
    WindowPointer<DocumentWindow> source_;
    std::optional<BatchFiles> files_; ///< Of the last compile that was started.
};

} // namespace jarv
