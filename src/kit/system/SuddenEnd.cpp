#include "kit/system/SuddenEnd.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <exception>

#include <sys/syscall.h>
#include <unistd.h>

namespace jarv {
namespace {

/// Whatever ends the process by default. The faults among them come from an instruction of the program's
/// own, where they come from the kernel; all the others, and those that another process sends, ask it to end.
/// The real-time signals come besides.
constexpr std::array NamedSignals = {SIGTERM, SIGHUP,  SIGINT, SIGQUIT, SIGXCPU, SIGXFSZ,   SIGALRM,
                                     SIGUSR1, SIGUSR2, SIGPWR, SIGPROF, SIGIO,   SIGVTALRM, SIGSTKFLT,
                                     SIGSEGV, SIGBUS,  SIGFPE, SIGILL,  SIGTRAP, SIGSYS,    SIGABRT};
constexpr std::array Faults = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS, SIGABRT};
/// The faults that come again where the handler returns, for the instruction runs again.
constexpr std::array RecurringFaults = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};

/// How long a thread that faulted waits for the main thread to rescue what it changes.
constexpr int SecondsToWaitForRescue = 10;

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

SuddenEnd::Rescue armed = nullptr;
/// A child made by fork has the handler until it runs its program, but none of the rescue's work.
pid_t armedProcess = 0;
pid_t mainThread = 0;
std::atomic<bool> rescueBegun{false};
std::atomic<bool> rescueEnded{false};
/// A fault of another thread, handed to the main thread, which may be in the middle of a change.
std::atomic<int> handedOver{0};

std::array<struct sigaction, NSIG> previousActions{};
std::terminate_handler previousTerminate = nullptr;
stack_t previousStack{};

/// A stack overflow leaves no room on the stack itself for the handler.
alignas(16) char signalStack[256 * 1024];

template <typename Action>
void ForEachHandled(Action&& act)
{
    for (const int signal : NamedSignals)
        act(signal);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
        act(signal);
}

sigset_t AllSignals()
{
    sigset_t set;
    sigemptyset(&set);
    ForEachHandled([&](int signal) { sigaddset(&set, signal); });
    return set;
}

template <std::size_t Size>
bool IsAmong(const std::array<int, Size>& signals, int signal)
{
    return std::ranges::find(signals, signal) != signals.end();
}

pid_t ThisThread()
{
    return static_cast<pid_t>(syscall(SYS_gettid));
}

/// The rescue, unless it has begun already. No signal comes in between, and a fault in it is the end.
void RescueOnce() noexcept
{
    const sigset_t all = AllSignals();
    sigset_t before;
    sigprocmask(SIG_BLOCK, &all, &before);
    if (armed && getpid() == armedProcess && !rescueBegun.exchange(true)) {
        armed();
        rescueEnded = true;
    }
    sigprocmask(SIG_SETMASK, &before, nullptr);
}

void ActByDefault(int signal)
{
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signal, &byDefault, nullptr);
}

[[noreturn]] void EndBy(int signal)
{
    ActByDefault(signal);
    sigset_t just;
    sigemptyset(&just);
    sigaddset(&just, signal);
    sigprocmask(SIG_UNBLOCK, &just, nullptr);
    raise(signal);
    _exit(128 + signal);
}

void WaitForRescue()
{
    timespec pause{.tv_sec = 0, .tv_nsec = 10'000'000};
    for (int waited = 0; !rescueEnded && waited < SecondsToWaitForRescue * 100; ++waited)
        nanosleep(&pause, nullptr);
}

/// The kernel's word that a write went beyond the limit of file size, which then fails, as a rescue's may.
bool IsWriteBeyondSizeLimit(int signal, const siginfo_t& info)
{
    return signal == SIGXFSZ && info.si_code == SI_USER && info.si_pid == getpid();
}

void OnSignal(int signal, siginfo_t* info, void*)
{
    if (IsWriteBeyondSizeLimit(signal, *info))
        return;
    if (getpid() != armedProcess)
        EndBy(signal);
    const int savedErrno = errno;
    // What another process sends, or a terminal, can wait for a change to end; a fault here cannot.
    bool asynchronous = !IsAmong(Faults, signal) || (info->si_code <= 0 && info->si_pid != getpid());
    if (ThisThread() != mainThread) {
        // Only the main thread changes what the rescue writes, so only there can a rescue wait for a change.
        if (!asynchronous)
            handedOver = signal;
        syscall(SYS_tgkill, getpid(), mainThread, signal);
        if (asynchronous) {
            errno = savedErrno;
            return;
        }
        WaitForRescue();
        if (!IsAmong(RecurringFaults, signal))
            EndBy(signal);
        ActByDefault(signal);
        return; // to fault again, where the core dump shows it
    }
    const bool faultOfAnotherThread = handedOver.exchange(0) == signal;
    if (faultOfAnotherThread)
        asynchronous = true;

    if (rescueBegun || !armed) {
        if (!asynchronous)
            EndBy(signal);
        errno = savedErrno;
        return; // the rescue under way ends the program
    }
    if (asynchronous) {
        ChangeInProgress::EndWhenUnchanged(signal, !faultOfAnotherThread);
        errno = savedErrno;
        return;
    }
    RescueOnce();
    if (info->si_code > 0 && IsAmong(RecurringFaults, signal)) {
        // Returning runs the faulting instruction again, now with the default action.
        ActByDefault(signal);
        return;
    }
    EndBy(signal);
}

[[noreturn]] void OnTerminate()
{
    RescueOnce();
    std::abort();
}

void OnExit()
{
    RescueOnce();
}

} // namespace

SuddenEnd::SuddenEnd(Rescue rescue)
{
    static const bool exitHooked = std::atexit(OnExit) == 0;
    (void)exitHooked;

    armed = rescue;
    armedProcess = getpid();
    mainThread = ThisThread();
    rescueBegun = rescueEnded = false;
    previousTerminate = std::set_terminate(OnTerminate);

    const stack_t stack{.ss_sp = signalStack, .ss_flags = 0, .ss_size = sizeof signalStack};
    sigaltstack(&stack, &previousStack);

    struct sigaction action {};
    action.sa_sigaction = OnSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESTART;
    action.sa_mask = AllSignals();
    ForEachHandled([&](int signal) { sigaction(signal, &action, &previousActions[signal]); });
}

SuddenEnd::~SuddenEnd()
{
    ForEachHandled([](int signal) { sigaction(signal, &previousActions[signal], nullptr); });
    sigaltstack(&previousStack, nullptr);
    std::set_terminate(previousTerminate);
    armed = nullptr;
}

void IgnoreBrokenPipes()
{
    signal(SIGPIPE, SIG_IGN);
}

void ChangeInProgress::EndWhenUnchanged(int signal, bool takeBackWork) noexcept
{
    if (ending_)
        return;
    takeBackWork_ = takeBackWork;
    deferred_ = signal;
    if (!AnyInProgress())
        EndAsAsked();
}

void ChangeInProgress::EndAsAsked() noexcept
{
    const int signal = deferred_.exchange(0);
    // Taking back is made of changes too: a further request that comes meanwhile finds the end begun.
    if (signal == 0 || rescueBegun || !armed || ending_.exchange(true))
        return;
    if (const WorkInProgress::TakeBack takeBack = WorkInProgress::takeBack_.load(); takeBack && takeBackWork_)
        takeBack();
    RescueOnce();
    EndBy(signal);
}

} // namespace jarv
