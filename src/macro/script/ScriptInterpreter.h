#pragma once

#include "macro/script/ScriptArguments.h"
#include "macro/script/ScriptNode.h"

#include <string>
#include <string_view>
#include <vector>

namespace jarv {

/// The name of a script and its arguments, nine words at most. Quotes keep blanks inside a word.
std::vector<std::string> SplitCommandLine(std::string_view line);

/// Runs one macro script by walking its syntax tree. It knows the language and the C library; where the
/// output goes, and which other functions there are, is for a derived class to say.
class ScriptInterpreter {
public:
    virtual ~ScriptInterpreter() = default;

    /// False when there was an error or a warning.
    bool Run(std::string_view commandLine);

    /// Lists a warning about the node. The eleventh of a run ends it.
    void Warning(const ScriptNode& node, std::string_view reason);

protected:
    virtual void WriteLine(std::string_view line) = 0;
    /// The next line is to replace those written so far.
    virtual void RestartOutput() = 0;
    virtual std::string ExpandVariables(const std::string& text) = 0;
    /// A call of a name that the C library does not have. Its arguments are not yet evaluated.
    virtual ScriptInt CallFunction(const ScriptNode& call) = 0;
    virtual void OnLoopPass() = 0;

    ScriptArguments EvalArguments(const ScriptNode& call);

    /// Ends the run at once, with no error of its own.
    [[noreturn]] static void Terminate();

private:
    struct Value {
        ScriptInt number = 0;
        std::string text;
    };

    void RunFile(const std::string& fileName);
    void Print(std::string_view lines);

    void Execute(ScriptNode* statement);
    void ExecDeclaration(const ScriptNode& declaration);
    void ExecLoop(const ScriptNode& condition, ScriptNode* body, ScriptNode* step);
    bool EvalCondition(const ScriptNode& condition);

    ScriptInt Evaluate(ScriptNode& expression);
    Value EvaluateWithText(ScriptNode& expression);
    Value EvalAssignment(const ScriptNode& assignment);
    ScriptInt EvalOperator(const ScriptNode& operation);
    ScriptInt EvalArgv(ScriptNode& element);
    ScriptInt EvalCall(const ScriptNode& call);
    void Expand(ScriptNode& literal);

    std::vector<std::string> argv_;
    std::string fullPath_;
    int warningCount_ = 0;
    bool failed_ = false;
};

} // namespace jarv
