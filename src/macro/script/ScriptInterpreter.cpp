#include "macro/script/ScriptInterpreter.h"

#include "kit/system/FileSystem.h"
#include "macro/script/ScriptCompiler.h"
#include "macro/script/ScriptLimit.h"
#include "text/files/Paths.h"
#include "text/services/Ascii.h"
#include "text/services/Messages.h"

#include <algorithm>

namespace jarv {
namespace {

constexpr std::size_t MaxArguments = 9;
constexpr int MaxWarnings = 10;

/// The jump out of a run.
struct EndOfRun {};

} // namespace

std::vector<std::string> SplitCommandLine(std::string_view line)
{
    std::vector<std::string> words;
    std::size_t start = line.find_first_not_of(' ');
    while (start != std::string_view::npos && words.size() < MaxArguments) {
        const bool quoted = line[start] == '"';
        if (quoted)
            ++start;
        const std::size_t end = std::min(line.find(quoted ? '"' : ' ', start), line.size());
        words.emplace_back(line.substr(start, end - start));
        start = line.find_first_not_of(' ', end + 1);
    }
    return words;
}

bool ScriptInterpreter::Run(std::string_view commandLine)
{
    argv_ = SplitCommandLine(commandLine);
    try {
        RunFile(argv_.empty() ? std::string() : argv_.front());
    } catch (const ScriptLimit& limit) {
        failed_ = true;
        RestartOutput();
        WriteLine(limit.message);
    } catch (const EndOfRun&) {
        // Whatever ended the run has said why.
    }
    return !failed_;
}

void ScriptInterpreter::RunFile(const std::string& fileName)
{
    const auto source = ReadFile(fileName);
    if (!source) {
        failed_ = true;
        WriteLine(FormatMessageText("Error opening '%s' macro file", {fileName}));
        return;
    }
    fullPath_ = ShortName(fileName) == fileName ? FullPathName(fileName) : fileName;

    ScriptCompiler compiler(fileName, *source, [this](std::string_view lines) { Print(lines); });
    if (const ScriptNode* program = compiler.Parse())
        Execute(program->right);
    else
        failed_ = true;
}

void ScriptInterpreter::Warning(const ScriptNode& node, std::string_view reason)
{
    failed_ = true;
    const std::string value = node.text ? FormatMessageText("Value: '%s' ", {*node.text}) : "";
    Print(FormatMessageText(
        "WARNING: File: %s Type: '%s' %sLine: %s Column: %s\nReason: %s\n\n",
        {fullPath_, node.name, value, std::to_string(node.line), std::to_string(node.column), reason}));

    if (++warningCount_ > MaxWarnings) {
        Print(FormatMessageText("ERROR: Too many warnings detected!\n File: %s \n\nFatal Error\n",
                                {fullPath_}));
        Terminate();
    }
}

void ScriptInterpreter::Terminate()
{
    throw EndOfRun{};
}

void ScriptInterpreter::Print(std::string_view lines)
{
    lines.remove_suffix(1);
    for (const std::string_view line : Split(lines, "\n"))
        WriteLine(line);
}

} // namespace jarv
