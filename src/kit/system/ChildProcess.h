#pragma once

#include <optional>
#include <string>
#include <vector>

namespace jarv {

/// A program to start. It gets none of the editor's descriptors, and lives on when the editor exits.
struct ProcessRequest {
    std::vector<std::string> arguments; ///< The first is the program, which is looked for along the PATH.
    std::string directory;              ///< Empty for the current one.
    std::string outputFile;             ///< Receives the standard output; empty to discard it.
    std::string terminal;               ///< The terminal program to run it in; empty for no window.
};

enum class StartResult { Started, Failed, FileNotFound, NoDirectory, NoMemory, AccessDenied };

/// A started program whose end is waited for, without ever blocking.
class ChildProcess {
public:
    explicit ChildProcess(ProcessRequest request);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    StartResult Result() const { return result_; }
    /// Nothing while it runs. Any end but a successful one gives a status other than 0.
    std::optional<int> ExitStatus();

private:
    int id_ = 0;
    StartResult result_ = StartResult::Failed;
    std::optional<int> exitStatus_;
    std::string statusFile_; ///< A terminal does not pass the status on, so its program writes it here.
};

/// Starts a program that nobody waits for.
StartResult StartDetached(ProcessRequest request);

/// The user's terminal program, if there is one.
std::optional<std::string> FindTerminal();

} // namespace jarv
