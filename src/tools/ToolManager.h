#pragma once

#include "tools/Spawner.h"
#include "tools/ToolRecord.h"

#include <optional>
#include <string>
#include <vector>

namespace jarv {

class EditorFrame;
class OutputWindows;
class ToolVariables;

/// The Tools menu: the user's tools, the typed command line and the shell.
class ToolManager {
public:
    /// Reads the tools file and fills the menu.
    ToolManager(EditorFrame& frame, OutputWindows& windows, const ToolVariables& variables);

    const ToolVariables& Variables() const { return variables_; }

    /// Asks for arguments and saves the document where the record says so, and starts the program. It is not
    /// waited for: captured output appears in the Standard Output window when it has ended.
    bool RunRecord(ToolRecord record);
    bool RunTool(int index);
    void RunDosCommand();
    void StartDosShell(const std::string& directory);
    bool IsBusy() const { return spawner_.IsBusy(); }

    /// Brings the Standard Output window forward with the output of the last captured run.
    void ShowCapturedOutput(bool withSound);
    void ShowToolOptions();

private:
    bool Start(ToolRecord record);
    void RebuildMenu();

    EditorFrame& frame_;
    OutputWindows& windows_;
    const ToolVariables& variables_;
    std::vector<ToolRecord> tools_;
    Spawner spawner_;
    std::optional<std::string> capturedDirectory_; ///< Where the last captured run took place.
    std::optional<ToolRecord> typedCommand_;       ///< What the command line dialog held last.
};

} // namespace jarv
