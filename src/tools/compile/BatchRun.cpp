/*
 * Runs one compile or make at a time and works out how it ended. Start locks the error file,
 * prepares the files and hands the command to the spawner; when the program ends, the callback
 * records a failure status and calls Judge. Judge settles the outcome at once or scans the error
 * file in steps driven by a timer, and then calls the handler, after which the lock is given up.
 * Present fills an output window from the same error file. The recorded LeftFile values decide
 * which files a later call may delete.
 */
#include "tools/compile/BatchRun.h"

#include "kit/ui/KitApplication.h"
#include "text/files/Paths.h"
#include "tools/Programs.h"
#include "tools/ShellText.h"
#include "tools/output/OutputWindow.h"

#include <utility>

namespace jarv {
namespace {

constexpr int PollMilliseconds = 400;

std::string OutcomeText(std::string_view noun, Severity outcome)
{
    const std::string_view how = outcome == Severity::Error     ? "with errors"
                                 : outcome == Severity::Warning ? "with warnings"
                                                                : "successfully";
    return FormatMessageText("%s completed %s.", {noun, how});
}

ReportKind OutcomeSound(Severity outcome)
{
    return outcome == Severity::Error     ? ReportKind::Error
           : outcome == Severity::Warning ? ReportKind::Warning
                                          : ReportKind::Information;
}

} // namespace

BatchRun::BatchRun(const BatchStyle& style)
    : style_(style), settings_(BatchSettings::Read(style.iniSection)), spawner_(PollMilliseconds)
{
}

// Settings changed through Settings() reach the INI file only here.
BatchRun::~BatchRun()
{
    settings_.Write(style_.iniSection);
}

bool BatchRun::Start(const BatchFiles& files, const ShellText& command, std::string_view runFileArgument,
                     OutcomeHandler onEnd)
{
    // Taken before any file is touched, so that two runs cannot clear or write the same error
    // file. The lock stays local until the files are ready, so a refused start leaves
    // errorFileLock_ as it was.
    std::optional<FileLock> lock = FileLock::Take(files.ErrorPath());
    if (!lock)
        return Refuse(Text::SpawnActive);
    if (!PrepareFiles(files, command)) {
        Report(Text::BatchFileFailed, ReportKind::HeldError, files.BatchPath());
        return false;
    }
    errorFileLock_ = std::move(lock);
    // Recorded before the program starts, because OwnsErrorFile compares with this path while the
    // spawner is busy.
    AdoptErrorFile(files);
    batchFile_ = LeftFile(settings_.writesBatchFile ? files.BatchPath() : "");

    const ShellText run = settings_.writesBatchFile ? command : RunFileCommand(files, runFileArgument);
    // With a batch file the program to run is the batch file, while the command reported below is
    // the one inside it.
    ToolRecord record = ToolRecord::ForCommandLine(settings_.writesBatchFile ? BatchFileName : run.Text());
    record.directory = files.directory;
    record.display = settings_.display;
    record.captureOutput = false;
    ReportKept(run.Shown());

    // The callback runs after Start has returned, so it holds its own copy of files and of the
    // handler.
    const auto failure = spawner_.Run(record, [this, files, onEnd = std::move(onEnd)](bool succeeded) {
        // Must be set before Judge, which reads it. A success clears the failure of an earlier
        // run.
        failedSubject_ = succeeded ? "" : files.subject;
        // The run has changed the file since it was recorded; without a fresh record it would no
        // longer count as this run's own.
        AdoptErrorFile(files);
        Judge(files, [this, onEnd](Severity outcome) {
            onEnd(outcome);
            // Released only after the handler, so that no other run can overwrite the error file
            // while the handler shows it.
            errorFileLock_.reset();
        });
    });
    if (failure) {
        errorFileLock_.reset();
        Report(*failure, style_.startFailure);
    }
    return !failure;
}

bool BatchRun::PrepareFiles(const BatchFiles& files, const ShellText& command) const
{
    // Has to be worked out before WriteBatchFile, which replaces the batch file that
    // BatchFileNamesErrorFile reads. Afterwards the new batch file would always name this error
    // file, and a user's file would pass for an old one of Jarv's.
    const bool errorFileIsStale = OwnsErrorFile(files) || files.BatchFileNamesErrorFile();
    if (files.WouldLoseSubject() ||
        (settings_.writesBatchFile && !files.WriteBatchFile(command, settings_.debug)))
        return false;
    // An error file of other origin is renamed rather than lost. If that fails, the batch file
    // goes too, as no run will follow.
    if (!errorFileIsStale && !files.SetErrorFileAside()) {
        files.DeleteBatchFile();
        return false;
    }
    // With the old file gone, its messages cannot be mistaken for output of the new run.
    RemoveFile(files.ErrorPath());
    return true;
}

void BatchRun::AdoptErrorFile(const BatchFiles& files)
{
    errorFile_ = LeftFile(files.ErrorPath());
}

bool BatchRun::OwnsErrorFile(const BatchFiles& files) const
{
    // During a run the file keeps changing, so its path alone decides; afterwards its status must
    // match as well.
    return (spawner_.IsBusy() && SamePath(files.ErrorPath(), errorFile_.path)) ||
           errorFile_.IsUnchanged(files.ErrorPath());
}

void BatchRun::DeleteErrorFile(const BatchFiles& files) const
{
    if (!OwnsErrorFile(files) || files.WouldLoseSubject())
        return;
    // A lock is sought only when this object does not hold one already. If it cannot be had, the
    // file stays; if it can, it is held until the file is removed.
    const std::optional<FileLock> lock = errorFileLock_ ? std::nullopt : FileLock::Take(errorFile_.path);
    if (errorFileLock_ || lock)
        RemoveFile(errorFile_.path);
}

void BatchRun::DeleteBatchFile(const BatchFiles& files) const
{
    if (batchFile_.IsUnchanged(files.BatchPath()))
        files.DeleteBatchFile();
}

/// A run file that exists is a name; anything else is a command, as the user typed it.
ShellText BatchRun::RunFileCommand(const BatchFiles& files, std::string_view argument) const
{
    ShellText command;
    std::string_view runFile = settings_.runFile;
    // The prefix is passed on as it stands and only the rest is looked up as a program.
    if (runFile.starts_with(ErrorHelperPrefix)) {
        command.AddText(ErrorHelperPrefix);
        runFile.remove_prefix(ErrorHelperPrefix.size());
    }
    if (const auto path = LocateProgram(runFile, files.directory))
        command.AddValue(*path);
    else
        command.AddText(runFile);
    // The order is what a run file receives: with the argument x.cpp, the error file x.err and the
    // base name x, the command ends in x.cpp x.err x.
    for (const std::string_view value :
         {argument, std::string_view(files.errorFile), std::string_view(files.baseName)})
        command.AddText(" ").AddValue(value);
    return command;
}

void BatchRun::Judge(const BatchFiles& files, OutcomeHandler onOutcome)
{
    // A failure status settles the matter without a look at the error file.
    if (SamePath(files.subject, failedSubject_))
        return onOutcome(Severity::Error);
    scan_.emplace(files);
    // Ticks during a modal dialog do nothing, so the scan waits and its outcome does not arrive
    // behind the dialog.
    scanTimer_.emplace(1, [this] {
        if (!IsModalDialogOpen())
            ContinueScan();
    });
    // Stored before the first step, since a short file can be finished in that call and the
    // handler is then needed at once.
    onOutcome_ = std::move(onOutcome);
    ContinueScan();
}

void BatchRun::ContinueScan()
{
    const std::optional<Severity> outcome = scan_->Continue();
    if (!outcome)
        return;
    // Scan, timer and stored handler are all cleared before the handler is called, so that it
    // finds the scan ended and may start another one without having its new state wiped out.
    scan_.reset();
    scanTimer_.reset();
    std::exchange(onOutcome_, nullptr)(*outcome);
}

void BatchRun::Present(OutputWindow& window, const BatchFiles& files, Severity outcome, bool bringForward,
                       bool withSound) const
{
    window.StartAfresh();
    // Without a readable error file there is no outcome to show, so the window explains the
    // failure and comes forward whatever bringForward says.
    if (!window.AddFile(files.ErrorPath(), files.directory)) {
        window.AddLines({LoadFormattedMessage(Text::RunFailedLine1, style_.process),
                         LoadMessage(Text::RunFailedLine2), LoadMessage(Text::RunFailedLine3)});
        window.ShowAndFocus();
        return Report(Text::ErrorFileOpenFailed, ReportKind::HeldError, files.errorFile);
    }

    const std::string text = OutcomeText(style_.noun, outcome);
    window.AddLines({"", style_.listsOutcome ? text : CommandCompletedText});
    if (bringForward)
        window.ShowAndFocus();
    Report(text, withSound ? OutcomeSound(outcome) : ReportKind::Information);
}

} // namespace jarv
