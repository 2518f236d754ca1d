#pragma once

#include "tools/compile/BatchRun.h"
#include "tools/compile/CommandFormat.h"

namespace jarv {

class KitWindow;
class OutputWindows;
class ToolVariables;

/// The project, which is one make file. Makes it, and shows the result in the Project Output window.
class ProjectManager {
public:
    ProjectManager(OutputWindows& windows, const ToolVariables& variables);
    ~ProjectManager();

    bool IsOpen() const { return open_; }
    bool IsBusy() const { return run_.IsBusy(); }
    /// The complete path; empty when none is open.
    std::string CurrentProject() const { return open_ ? path_ : ""; }

    /// Asks for the file. Cancelling leaves no project open.
    void Open(KitWindow& parent);
    void Close();
    /// Whatever stops it is reported.
    bool Make();
    /// Brings the window forward with the result of the last make.
    void ShowResults();
    void ShowOptions(KitWindow& parent);

private:
    OutputWindows& windows_;
    const ToolVariables& variables_;
    BatchRun run_;
    SampleCommand command_;
    std::string path_;
    bool open_;
};

} // namespace jarv
