/*
 * Turns a tool record into a request to the command processor and starts it, either watched or
 * left to itself. Both ways first look for failures that starting the processor would not reveal,
 * and then build the request. A watched run keeps its process and a timer, which asks again and
 * again whether the process has ended; the end frees the spawner and then calls the handler.
 * Messages are returned, not shown, and an empty result means that the start succeeded.
 */
#include "tools/Spawner.h"

#include "kit/system/FileSystem.h"
#include "kit/ui/KitApplication.h"
#include "text/files/Paths.h"
#include "text/services/Options.h"
#include "tools/Programs.h"
#include "tools/ShellText.h"
#include "tools/ToolRecord.h"

#include <utility>

namespace jarv {
namespace {

/// A quick program shows its results without waiting for a whole interval.
constexpr int FirstPollMilliseconds = 100;

std::optional<Text> FailureMessage(StartResult result)
{
    switch (result) {
    case StartResult::Started:
        return std::nullopt;
    case StartResult::FileNotFound:
        return Text::FileNotFound;
    case StartResult::NoDirectory:
        return Text::DirectoryNotFound;
    case StartResult::NoMemory:
        return Text::OutOfMemory;
    case StartResult::AccessDenied:
        return Text::AccessDenied;
    case StartResult::Failed:
        break;
    }
    return Text::SpawnError;
}

bool RunsDirectly(const ToolRecord& record)
{
    return record.kind != ToolKind::Dos && record.kind != ToolKind::CommandLine;
}

bool IsInteractiveShell(const ToolRecord& record)
{
    return record.kind == ToolKind::CommandLine && record.arguments.empty();
}

bool WantsTerminal(const ToolRecord& record)
{
    const bool shown = record.display == RunDisplay::Normal || record.display == RunDisplay::Maximized;
    return shown && !record.Captures() && !RunsDirectly(record);
}

/// The failures that the started shell would keep to itself.
std::optional<Text> ForeseeFailure(const ToolRecord& record)
{
    if (!record.directory.empty() && !IsDirectory(record.directory))
        return Text::DirectoryNotFound;
    // An interactive shell is of no use without a terminal, so a missing one is a failure here,
    // while `Prepare` lets other commands go on with an empty terminal name.
    if (IsInteractiveShell(record) && WantsTerminal(record) && !FindTerminal())
        return Text::SpawnError;
    if (!RunsDirectly(record))
        return std::nullopt;

    // A program of this kind is also started by way of the command processor, which can start well
    // although the program is missing, so the file is looked up beforehand.
    if (const auto program = LocateProgram(record.program, record.directory))
        return IsExecutable(*program) ? std::nullopt : std::optional(Text::AccessDenied);
    const std::string directory = PathParts(record.program).dir;
    const bool directoryMissing = !directory.empty() && !IsDirectory(JoinPath(record.directory, directory));
    return directoryMissing ? Text::NotFoundInPath : Text::FileNotFound;
}

std::string CommandText(const ToolRecord& record)
{
    if (record.kind == ToolKind::CommandLine)
        return record.arguments;
    // The program is added as a value and stays one word even with spaces in its path, while the
    // arguments stay shell text: with `-a | sort` the pipe still works. A program that is not
    // found keeps the name it has in the record.
    const std::string program = LocateProgram(record.program, record.directory).value_or(record.program);
    return ShellText().AddValue(program).AddText(" ").AddText(record.arguments).Text();
}

/// Capturing is wrapped around the command processor, so that it takes in the whole of a compound command.
ProcessRequest Prepare(const ToolRecord& record, const std::string& outputFile)
{
    ProcessRequest request{.directory = record.directory, .outputFile = outputFile};
    if (record.captureErrors)
        request.arguments.emplace_back(ErrorHelperName);
    request.arguments.push_back(TheOptions->OwnFile(ProgramDirectory::Program, "JarvDOS.PIF"));
    if (!IsInteractiveShell(record))
        request.arguments.insert(request.arguments.end(), {"/C", CommandText(record)});
    if (WantsTerminal(record))
        request.terminal = FindTerminal().value_or("");
    return request;
}

} // namespace

Spawner::~Spawner()
{
    if (!outputFile_.empty())
        RemoveFile(outputFile_);
}

std::optional<Text> Spawner::Run(const ToolRecord& record, EndHandler onEnd)
{
    if (IsBusy())
        return Text::SpawnActive;
    if (const auto failure = ForeseeFailure(record))
        return failure;
    // This comes after the foreseeable failures, so that one of those leaves the previous run's
    // output in place.
    if (record.Captures() && !RenewOutputFile())
        return Text::AccessDenied;
    const ProcessRequest request = Prepare(record, record.Captures() ? outputFile_ : "");
    if (const auto failure = FailureMessage(process_.emplace(request).Result())) {
        // An engaged `process_` is what makes the spawner busy, so a failed start has to clear it,
        // or later runs would be refused.
        process_.reset();
        return failure;
    }
    onEnd_ = std::move(onEnd);
    PollAfter(FirstPollMilliseconds);
    return std::nullopt;
}

// No member is touched, so this works while a watched run is still going on.
std::optional<Text> Spawner::RunUnwatched(const ToolRecord& record)
{
    if (const auto failure = ForeseeFailure(record))
        return failure;
    return FailureMessage(StartDetached(Prepare(record, "")));
}

bool Spawner::RenewOutputFile()
{
    // The old file goes while its name is still known. If no new one can be created the name stays
    // empty, which `Run` turns into a refusal and the destructor takes as nothing to remove.
    if (!outputFile_.empty())
        RemoveFile(outputFile_);
    outputFile_ =
        CreateUniqueFile(TheOptions->Directory(ProgramDirectory::Program), "JarvPip-", ".dat").value_or("");
    return !outputFile_.empty();
}

void Spawner::PollAfter(int milliseconds)
{
    timer_.emplace(milliseconds, [this] { Poll(); });
}

void Spawner::Poll()
{
    const std::optional<int> status = process_->ExitStatus();
    // An end that falls under a modal dialog is left for a later poll, and until then the spawner
    // stays busy.
    if (!status || IsModalDialogOpen())
        return PollAfter(pollMilliseconds_);
    timer_.reset();
    // Cleared before the handler is called: the one from `ToolManager` asks `IsBusy` and would add
    // no output while the process was still held.
    process_.reset();
    // The handler is taken out before it is called, so it may start another run, which stores a
    // handler of its own. An exit status of 0 counts as success.
    std::exchange(onEnd_, nullptr)(*status == 0);
}

} // namespace jarv
