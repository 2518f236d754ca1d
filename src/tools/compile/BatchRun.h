#pragma once

#include "text/services/StatusReporter.h"
#include "tools/Spawner.h"
#include "tools/compile/BatchSettings.h"
#include "tools/compile/SeverityScan.h"

#include <functional>
#include <optional>
#include <string>

namespace jarv {

class OutputWindow;
class ShellText;

/// The files that belong to a source file or a project. All lie in its directory.
struct BatchFiles {
    explicit BatchFiles(const std::string& subjectPath);

    std::string BatchPath() const { return directory + std::string(BatchFileName); }
    std::string ErrorPath() const { return directory + errorFile; }
    /// The subject's own name could be that of a file which a run overwrites.
    bool WouldLoseSubject() const;

    std::string subject;
    std::string directory;
    std::string baseName;
    std::string errorFile;
};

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

private:
    bool WriteBatchFile(const BatchFiles& files, ShellText command) const;
    std::string RunFileCommand(const BatchFiles& files, std::string_view argument) const;
    void ContinueScan();

    BatchStyle style_;
    BatchSettings settings_;
    Spawner spawner_;
    std::string failedSubject_; ///< Of the last run, if that ended with a failure status.
    std::optional<SeverityScan> scan_;
    std::optional<KitTimer> scanTimer_;
    OutcomeHandler onOutcome_;
};

} // namespace jarv
