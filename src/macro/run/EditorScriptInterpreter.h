#pragma once

#include "macro/run/ScriptServices.h"
#include "macro/script/ScriptInterpreter.h"

namespace jarv {

/// Runs a script in the editor: its commands and built-ins can be called, messages go to the Standard Output
/// window, and Escape stops a loop. No window is remembered between calls, for a script may close any.
class EditorScriptInterpreter : public ScriptInterpreter {
public:
    explicit EditorScriptInterpreter(const ScriptServices& editor) : editor_(editor) {}

private:
    void WriteLine(std::string_view line) override;
    void RestartOutput() override { outputStarted_ = false; }
    std::string ExpandVariables(const std::string& text) override;
    ScriptInt CallFunction(const ScriptNode& call) override;
    void OnLoopPass() override;

    ScriptInt CallCommandOrBuiltIn(const ScriptNode& call);

    ScriptServices editor_;
    bool outputStarted_ = false;
};

} // namespace jarv
