#pragma once

#include "kit/system/FileLock.h"
#include "kit/system/FileSystem.h"
#include "text/services/StatusReporter.h"
#include "tools/Spawner.h"
#include "tools/compile/BatchFiles.h"
#include "tools/compile/BatchSettings.h"
#include "tools/compile/SeverityScan.h"

#include <functional>
#include <optional>
#include <string>

namespace jarv {

class OutputWindow;
class ShellText;

/// What a compile and a make say differently.
struct BatchStyle {
    std::string_view iniSection;
    std::string_view noun;    ///< Starts the report of the outcome.
    std::string_view process; ///< What has failed when there is no error file.
    bool listsOutcome;        ///< The outcome is also the last line of the output window.
    ReportKind startFailure;
};

/// A compile or a make: one command, run in the directory of its subject with its output going to an error
/// file. It keeps its settings in the INI file.
class BatchRun {
public:
    using OutcomeHandler = std::function<void(Severity)>;

    explicit BatchRun(const BatchStyle& style);
    ~BatchRun();

    BatchSettings& Settings() { return settings_; }
    /// From the start until the outcome is known.
    bool IsBusy() const { return spawner_.IsBusy() || scan_; }

    /// Runs the command or, when the settings say so, hands the argument to the run file. A failure to start
    /// is reported.
    bool Start(const BatchFiles& files, const ShellText& command, std::string_view runFileArgument,
               OutcomeHandler onEnd);
    /// Works out the outcome of an earlier run. For a long error file the handler is called later.
    void Judge(const BatchFiles& files, OutcomeHandler onOutcome);
    /// Fills the window from the error file and reports the outcome.
    void Present(OutputWindow& window, const BatchFiles& files, Severity outcome, bool bringForward,
                 bool withSound) const;

    /// Takes the error file, as it is now, for the work of a run.
    void AdoptErrorFile(const BatchFiles& files);
    /// Leaves an error file that none of its runs wrote, one that has changed since, and one that another run
    /// is writing.
    void DeleteErrorFile(const BatchFiles& files) const;
    /// Leaves one that another run, or the user, has written since.
    void DeleteBatchFile(const BatchFiles& files) const;

private:
    bool OwnsErrorFile(const BatchFiles& files) const;
    bool PrepareFiles(const BatchFiles& files, const ShellText& command) const;
    ShellText RunFileCommand(const BatchFiles& files, std::string_view argument) const;
    void ContinueScan();

    BatchStyle style_;
    BatchSettings settings_;
    Spawner spawner_;
    std::string failedSubject_; ///< Of the last run, if that ended with a failure status.
    LeftFile errorFile_;        ///< Of the last run.
    LeftFile batchFile_;        ///< The one that the last run wrote.
    /// From the start of a run until its outcome is shown, so that no other run writes the same error file.
    std::optional<FileLock> errorFileLock_;
    std::optional<SeverityScan> scan_;
    std::optional<KitTimer> scanTimer_;
    OutcomeHandler onOutcome_;
};

} // namespace jarv
