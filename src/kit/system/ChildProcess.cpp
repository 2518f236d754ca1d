/*
 * Starts programs with fork and exec, tells at once whether the exec worked, and polls for the
 * exit status later. Both ways in use Spawn: ChildProcess keeps the program as a direct child to
 * wait for, while StartDetached puts a short-lived process in between, so that the system inherits
 * the program. In a terminal, a small shell script runs the program and writes its status to a
 * file, which ExitStatus reads once the terminal process has ended.
 */
#include "kit/system/ChildProcess.h"

#include "kit/system/FileSystem.h"
#include "kit/system/OwnEnvironment.h"
#include "kit/system/RuntimeFolder.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sstream>
#include <utility>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace jarv {
namespace {

// Stands in for a status that cannot be had: a failed start, an end by a signal, or a status file
// without a number.
constexpr int UnknownFailure = 255;

StartResult ResultOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return StartResult::FileNotFound;
    case ENOMEM:
        return StartResult::NoMemory;
    case EACCES:
    case EPERM:
    case EROFS:
        return StartResult::AccessDenied;
    default:
        return StartResult::Failed;
    }
}

/// Gives what waitpid gives.
pid_t Wait(pid_t id, int* status, int options)
{
    // Repeated when a signal interrupts it, so that -1 means a real error.
    return static_cast<pid_t>(TEMP_FAILURE_RETRY(waitpid(id, status, options)));
}

// What runs between fork and exec makes system calls only: the toolkit has threads of its own.

void ResetSignals()
{
    // Ignored signals and the signal mask would outlast the exec. The few signals that cannot be
    // changed just make the call fail.
    for (int number = 1; number < NSIG; ++number)
        signal(number, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

void CloseOtherDescriptorsOnExec()
{
    // Marks the descriptors instead of closing them, because the report pipe is still needed if
    // the exec fails.
    if (close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
    const int limit = getdtablesize();
    for (int descriptor = STDERR_FILENO + 1; descriptor < limit; ++descriptor)
        fcntl(descriptor, F_SETFD, FD_CLOEXEC);
}

bool Redirect(int descriptor, const char* path, int flags)
{
    // The copy made by dup2 stays open across the exec. The descriptor opened here is left to
    // CloseOtherDescriptorsOnExec, which therefore runs after the redirections.
    const int opened = open(path, flags, 0666);
    return opened >= 0 && dup2(opened, descriptor) >= 0;
}

/// Returns only when it fails.
StartResult BecomeProgram(const ProcessRequest& request, char* const* arguments, char* const* environment)
{
    // In a session of its own, the program does not get the signals of the editor's terminal.
    setsid();
    ResetSignals();
    if (!request.directory.empty() && chdir(request.directory.c_str()) != 0)
        return StartResult::NoDirectory;

    // Opened after the change of directory, so a relative path starts from there. The file is
    // emptied even if the exec then fails.
    const char* output = request.outputFile.empty() ? "/dev/null" : request.outputFile.c_str();
    if (Redirect(STDIN_FILENO, "/dev/null", O_RDONLY) &&
        Redirect(STDOUT_FILENO, output, O_WRONLY | O_CREAT | O_TRUNC) &&
        Redirect(STDERR_FILENO, "/dev/null", O_WRONLY)) {
        CloseOtherDescriptorsOnExec();
        execvpe(arguments[0], arguments, environment);
    }
    // The error is that of whichever step failed: a missing folder for the output file gives
    // FileNotFound, as a missing program does.
    return ResultOf(errno);
}

/// For exec: the strings as they are, and a null.
std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    // The pointers lead into the strings, which must stay alive and unchanged while they are used.
    std::vector<char*> pointers;
    for (std::string& string : strings)
        pointers.push_back(string.data());
    pointers.push_back(nullptr);
    return pointers;
}

enum class Parent { Editor, System };

// Under Parent::System, the id is that of the process in between, which has already been waited
// for.
struct Start {
    StartResult result;
    pid_t id = 0;
};

/// The child reports a failure through a pipe that a successful exec closes.
Start Spawn(ProcessRequest request, Parent parent)
{
    if (!request.terminal.empty())
        request.arguments.insert(request.arguments.begin(), {request.terminal, "-e"});
    // Both lists are built before the fork, since the child must not allocate memory.
    const std::vector<char*> arguments = Pointers(request.arguments);
    std::vector<std::string> variables = ChildEnvironment();
    const std::vector<char*> environment = Pointers(variables);

    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return {ResultOf(errno)};
    const pid_t id = fork();
    if (id == 0) {
        const pid_t grandchild = parent == Parent::System ? fork() : 0;
        if (grandchild > 0)
            _exit(0);
        const StartResult failure =
            grandchild == 0 ? BecomeProgram(request, arguments.data(), environment.data()) : ResultOf(errno);
        // Uses _exit, so that the editor's exit handlers and buffered output are not run a second
        // time in the child.
        _exit(write(report[1], &failure, sizeof failure) < 0 ? UnknownFailure : 0);
    }

    StartResult result = id < 0 ? ResultOf(errno) : StartResult::Started;
    // While the parent held this end open, the read below would never see the end of the pipe.
    // After a successful exec it reads 0 bytes, and `result` stays Started.
    close(report[1]);
    if (TEMP_FAILURE_RETRY(read(report[0], &result, sizeof result)) < 0)
        result = StartResult::Failed;
    close(report[0]);
    // The process in between and a failed child both end at once, so this wait is short and leaves
    // no zombie.
    if (id > 0 && (parent == Parent::System || result != StartResult::Started))
        Wait(id, nullptr, 0);
    return {result, id};
}

/// Empty when none can be made.
std::string MakeStatusFile()
{
    const RuntimeFolder runtime = FindRuntimeFolder();
    std::string path = (runtime.isPrivate ? runtime.path : "/tmp") + "/JarvRunXXXXXX";
    const int descriptor = mkostemp(path.data(), O_CLOEXEC);
    if (descriptor < 0)
        return {};
    close(descriptor);
    return path;
}

int ReadStatusFile(const std::string& path)
{
    int status = 0;
    return std::istringstream(ReadFile(path).value_or("")) >> status ? status : UnknownFailure;
}

bool IsOnPath(const std::string& program)
{
    if (program.find('/') != std::string::npos)
        return IsExecutable(program);
    std::istringstream directories(GetEnvironment("PATH").value_or(""));
    for (std::string directory; std::getline(directories, directory, ':');) {
        if (IsExecutable(directory + '/' + program))
            return true;
    }
    return false;
}

} // namespace

ChildProcess::ChildProcess(ProcessRequest request)
{
    if (!request.terminal.empty()) {
        statusFile_ = MakeStatusFile();
        if (statusFile_.empty())
            return;
        // The file becomes `$0` and the program with its arguments `$@`. Descriptor 9 is opened
        // before the program starts and closed for the program itself. Started therefore speaks
        // for the terminal alone: a program that is not found shows up later as the shell's status
        // 127.
        request.arguments.insert(request.arguments.begin(),
                                 {"/bin/sh", "-c", R"({ "$@" 9>&-; echo $? >&9; } 9>"$0")", statusFile_});
    }
    const Start start = Spawn(std::move(request), Parent::Editor);
    result_ = start.result;
    id_ = start.id;
}

ChildProcess::~ChildProcess()
{
    // The program is neither ended nor waited for.
    if (!statusFile_.empty())
        RemoveFile(statusFile_);
}

std::optional<int> ChildProcess::ExitStatus()
{
    if (result_ != StartResult::Started)
        return UnknownFailure;
    // waitpid gives the status of a process only once, so it is kept.
    if (exitStatus_)
        return exitStatus_;

    int status = 0;
    const pid_t ended = Wait(id_, &status, WNOHANG);
    if (ended == 0)
        return std::nullopt;
    // The terminal's own status is passed over. If it ended before the script wrote, the file is
    // empty and gives UnknownFailure.
    if (!statusFile_.empty())
        exitStatus_ = ReadStatusFile(statusFile_);
    else
        exitStatus_ = ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : UnknownFailure;
    return exitStatus_;
}

StartResult StartDetached(ProcessRequest request)
{
    return Spawn(std::move(request), Parent::System).result;
}

std::optional<std::string> FindTerminal()
{
    if (auto chosen = GetEnvironment("TERMINAL"); chosen && !chosen->empty() && IsOnPath(*chosen))
        return chosen;
    const std::string standard = "x-terminal-emulator";
    const bool hasDesktop = GetEnvironment("DISPLAY") || GetEnvironment("WAYLAND_DISPLAY");
    return hasDesktop && IsOnPath(standard) ? std::optional(standard) : std::nullopt;
}

} // namespace jarv
