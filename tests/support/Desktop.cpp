/*
 * Starts programs as child processes and gives a test its own X server with a window manager,
 * worked through `xdotool`. `SetUp` has a fixed order: the server must report its display before
 * `DISPLAY` can be set, and the window manager and later programs inherit that environment. The
 * waiting methods poll through `WaitUntil`, so a condition that never comes true ends in a failed
 * check instead of a hang.
 */
#include "support/Desktop.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace jarv::test {
namespace {

using namespace std::chrono_literals;

constexpr auto Patience = 20s;
// How long a process has between SIGTERM and SIGKILL.
constexpr auto TimeToLeave = 2s;
constexpr auto PollInterval = 15ms;

// Quotes a text for the shell. A single quote cannot stand inside single quotes, so it closes
// them, adds an escaped one and opens them again: it's becomes 'it'\''s'.
std::string Quoted(std::string_view text)
{
    std::string quoted = "'";
    for (const char character : text)
        quoted += character == '\'' ? std::string("'\\''") : std::string(1, character);
    return quoted + '\'';
}

} // namespace

Process::Process(const std::vector<std::string>& command)
{
    // The pointers lead into the strings of `command`, which outlive the call. `execvp` needs the
    // null at the end.
    std::vector<char*> arguments;
    for (const std::string& word : command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    id_ = fork();
    if (id_ < 0)
        throw std::runtime_error("cannot start " + command.front());
    if (id_ == 0) {
        // Has the kernel end the child when the test program dies without running destructors.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execvp(arguments.front(), arguments.data());
        // Reached only when `execvp` fails. `_exit` leaves out the exit handlers and buffered
        // output that the child has copied from the test program.
        _exit(127);
    }
}

Process::~Process()
{
    // A process that has been waited for must get no signal, since its number may belong to
    // another by now.
    if (ExitStatus())
        return;
    kill(id_, SIGTERM);
    // The X server and the window manager catch that signal, and a test must end even if they ignore it.
    for (auto waited = 0ms; waited < TimeToLeave; waited += PollInterval) {
        if (ExitStatus())
            return;
        std::this_thread::sleep_for(PollInterval);
    }
    kill(id_, SIGKILL);
    // SIGKILL cannot be caught, so this wait ends, and it leaves no zombie behind.
    waitpid(id_, nullptr, 0);
}

std::optional<int> Process::ExitStatus()
{
    // The system hands out an exit status only once, so it is kept for later calls. With WNOHANG,
    // `waitpid` gives 0 while the process runs. An end by signal 9 becomes 137.
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_)
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return status_;
}

void Process::Suspend()
{
    kill(id_, SIGSTOP);
}

void Process::Resume()
{
    kill(id_, SIGCONT);
}

void DesktopTest::SetUp()
{
    // The server picks a free display itself, so that tests can run side by side.
    const std::string display = sandbox.HomePath("display");
    // A server that came before, for a test that lost its display, must not be taken for this one.
    std::remove(display.c_str());
    // `exec` puts the server in the place of the shell, so that signals to `server_` reach the
    // server itself. It writes its display number to descriptor 3, which leads to the file.
    server_.emplace(std::vector<std::string>{
        "sh", "-c",
        "exec Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp -noreset 2>/dev/null 3>" +
            Quoted(display)});
    // The line break comes last, so a half-written number is not taken for the whole.
    ASSERT_TRUE(WaitUntil([&] { return sandbox.Read(display).ends_with('\n'); })) << "Xvfb does not start";

    setenv("DISPLAY", (':' + std::to_string(std::stoi(sandbox.Read(display)))).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    // These could tie the programs to the desktop from which the tests were started.
    for (const char* variable :
         {"WAYLAND_DISPLAY", "SESSION_MANAGER", "QT_IM_MODULE", "QT_QPA_PLATFORMTHEME"})
        unsetenv(variable);

    windowManager_.emplace(std::vector<std::string>{
        "sh", "-c", "cd && exec openbox --sm-disable --startup 'touch managed' >/dev/null 2>&1"});
    ASSERT_TRUE(WaitForFile(sandbox.HomePath("managed"), "")) << "openbox does not start";
}

std::vector<std::string> DesktopTest::Jarv(std::vector<std::string> arguments) const
{
    arguments.insert(arguments.begin(), sandbox.ProgramPath("Jarv"));
    return arguments;
}

void DesktopTest::Press(std::string_view chords)
{
    // `xdotool` is silent when it succeeds, so any output is a complaint and fails the test.
    EXPECT_EQ(Shell("xdotool key " + std::string(chords) + " 2>&1"), "");
}

void DesktopTest::Type(std::string_view text)
{
    // The "--" lets a text begin with a dash without being read as an option.
    EXPECT_EQ(Shell("xdotool type -- " + Quoted(text) + " 2>&1"), "");
}

std::string DesktopTest::Shell(const std::string& command)
{
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    // Reads until the pipe is closed. If `popen` fails, the output is empty.
    for (int byte = 0; pipe && (byte = std::fgetc(pipe.get())) != EOF;)
        output += static_cast<char>(byte);
    return output;
}

bool DesktopTest::WaitUntil(const std::function<bool()>& condition)
{
    // The condition is tested before the first look at the clock and again after each sleep, so
    // one that holds at once costs no waiting.
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(PollInterval);
    }
    return true;
}

testing::AssertionResult DesktopTest::WaitForTitle(std::string_view part)
{
    std::string title;
    const bool seen = WaitUntil([&] {
        title = Shell("xdotool getwindowfocus getwindowname 2>/dev/null");
        return title.find(part) != std::string::npos;
    });
    return testing::AssertionResult(seen) << "the keyboard is in the window " << title;
}

testing::AssertionResult DesktopTest::WaitForFile(std::string_view name, std::string_view content)
{
    const bool seen = WaitUntil([&] { return sandbox.Read(name) == content; });
    return testing::AssertionResult(seen) << "the file holds " << sandbox.Read(name);
}

testing::AssertionResult DesktopTest::WaitForExit(Process& process)
{
    if (!WaitUntil([&] { return process.ExitStatus().has_value(); }))
        return testing::AssertionFailure() << "it is still running";
    return testing::AssertionResult(process.ExitStatus() == 0)
           << "its exit status is " << *process.ExitStatus();
}

void DesktopTest::LoseDisplay()
{
    // The window manager goes first, as it is a client of the server. The file must go too, or the
    // next `SetUp` would take it for the sign of the new window manager.
    windowManager_.reset();
    server_.reset();
    std::remove(sandbox.HomePath("managed").c_str());
}

} // namespace jarv::test
