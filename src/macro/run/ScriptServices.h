#pragma once

namespace jarv {

class EditorFrame;
class OutputWindows;
class SearchEngine;
class ToolManager;

/// The parts of the editor that a script can reach. All of them outlive any run.
struct ScriptServices {
    EditorFrame& frame;
    SearchEngine& search;
    ToolManager& tools;
    OutputWindows& output;
};

} // namespace jarv
