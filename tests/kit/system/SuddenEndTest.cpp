/*
 * Ends real processes to check that a rescue runs once before the program dies, and that the death
 * still shows its cause. EXPECT_EXIT runs its block in a child, and the parent compares how it
 * ended and what it wrote to standard error. In the tests of the rescue, SuddenEnd is given
 * SayText, which prints the global `text`; a change turns that from "before" to "after", so the
 * printed word tells whether the rescue waited. Further checks cover limits on processor time and
 * file size, and pipes without a reader.
 */
#include "kit/system/SuddenEnd.h"

#include "kit/system/ChildProcess.h"
#include "kit/system/Drafts.h"
#include "kit/system/RescueFile.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace jarv {
namespace {

std::string_view text;
bool askAgainDuringRescue = false;

// With the flag set, the rescue asks for the program's end once more from within. A second start
// would print the line twice and break the exact comparison.
void SayText() noexcept
{
    SayOnStandardError({"rescued ", text, "\n"});
    if (askAgainDuringRescue)
        kill(getpid(), SIGHUP);
}

/// As a user or a session manager would, from another process, and on its way before this returns.
void AskToEnd(int signal)
{
    // A forked sender makes the signal arrive from another process, unlike raise. It leaves by
    // _exit because std::exit sets off the rescue, as a case below shows.
    const pid_t sender = fork();
    if (sender == 0) {
        kill(getppid(), signal);
        _exit(0);
    }
    waitpid(sender, nullptr, 0);
}

TEST(SuddenEnd, RescuesOnceWhateverEndsTheProgramAndWaitsForAChangeOnlyWhenAskedToEnd)
{
    const struct {
        const char* name;
        std::function<void(ChangeMark&)> end;
        std::function<bool(int)> howItEnds;
        const char* said;
    } cases[] = {
        {"a request to end in the middle of a change waits for the change",
         [](ChangeMark& mark) {
             // The request is held while `change` lives, and takes effect when it is destroyed at
             // the end of the lambda, after `text` is set.
             const ChangeInProgress change{mark};
             AskToEnd(SIGTERM);
             text = "after";
         },
         testing::KilledBySignal(SIGTERM), "rescued after\n"},
        {"a fault in the middle of a change cannot wait",
         [](ChangeMark& mark) {
             const ChangeInProgress change{mark};
             raise(SIGSEGV);
             text = "after";
         },
         testing::KilledBySignal(SIGSEGV), "rescued before\n"},
        {"a request during the rescue does not start it again",
         [](ChangeMark&) {
             askAgainDuringRescue = true;
             AskToEnd(SIGQUIT);
         },
         testing::KilledBySignal(SIGQUIT), "rescued before\n"},
        {"terminate rescues once, and ends by its abort", [](ChangeMark&) { std::terminate(); },
         testing::KilledBySignal(SIGABRT), "rescued before\n"},
        {"an exit from elsewhere keeps its status", [](ChangeMark&) { std::exit(3); },
         testing::ExitedWithCode(3), "rescued before\n"},
        {"a child made by fork, before it runs its program, ends by the request and rescues nothing",
         [](ChangeMark&) {
             // The inner child shares standard error, so a rescue there would show against the
             // empty `said`. The 7 reports that SIGTERM ended it, and _Exit keeps the process
             // above it from setting off a rescue of its own.
             const pid_t child = fork();
             if (child == 0) {
                 kill(getpid(), SIGTERM);
                 _exit(0);
             }
             int status = 0;
             waitpid(child, &status, 0);
             std::_Exit(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM ? 7 : 1);
         },
         testing::ExitedWithCode(7), ""},
    };
    GTEST_FLAG_SET(death_test_style, "fast");
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The 0 of _Exit matches none of the rows, so a case that fails to end the program fails
        // the check.
        EXPECT_EXIT(
            {
                text = "before";
                ChangeMark mark;
                const SuddenEnd end{SayText};
                row.end(mark);
                std::_Exit(0);
            },
            row.howItEnds, testing::StrEq(row.said));
    }

    // The program that ends through its main function has nothing to rescue.
    EXPECT_EXIT(
        {
            {
                const SuddenEnd end{SayText};
            }
            std::exit(0);
        },
        testing::ExitedWithCode(0), testing::StrEq(""));
}

[[noreturn]] void SpinPastASecond()
{
    // The soft limit of one second sends SIGXCPU; the hard limit of 30 kills the process if that
    // signal did not end it.
    const rlimit second{.rlim_cur = 1, .rlim_max = 30};
    setrlimit(RLIMIT_CPU, &second);
    for (volatile unsigned spin = 0;;)
        spin = spin + 1;
}

bool WriteFailsBeyondAByte()
{
    // O_TMPFILE gives a file without a name, so nothing is left behind. With a limit of one byte,
    // the first write stores just the "x" of "xy" and returns 1. The next can store nothing and
    // fails with EFBIG, provided that SIGXFSZ has not ended the process.
    const int file = open("/tmp", O_TMPFILE | O_WRONLY, 0600);
    const rlimit byte{.rlim_cur = 1, .rlim_max = RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &byte);
    return write(file, "xy", 2) == 1 && write(file, "y", 1) < 0 && errno == EFBIG;
}

TEST(SuddenEnd, EverySignalThatWouldEndTheProgramRescuesFirstAndEndsItAsTheSignalWould)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    std::vector<int> sent = {SIGXCPU, SIGXFSZ, SIGALRM,   SIGUSR1, SIGUSR2,   SIGPWR,
                             SIGTRAP, SIGSYS,  SIGVTALRM, SIGPROF, SIGSTKFLT, SIGIO};
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
        sent.push_back(signal);
    for (const int signal : sent) {
        // sigabbrev_np gives null for a real-time signal, which is then shown by its number.
        SCOPED_TRACE(sigabbrev_np(signal) ? sigabbrev_np(signal) : std::to_string(signal).c_str());
        // The inner braces end the change before _Exit is reached, so the held signal must take
        // effect at the closing brace.
        EXPECT_EXIT(
            {
                text = "before";
                ChangeMark mark;
                const SuddenEnd end{SayText};
                {
                    // Sent by another process, each asks to end, and waits for the change.
                    const ChangeInProgress change{mark};
                    AskToEnd(signal);
                    text = "after";
                }
                std::_Exit(0);
            },
            testing::KilledBySignal(signal), testing::StrEq("rescued after\n"));
    }

    // From the kernel: a breakpoint in the program, which goes on after it unless the handler ends it, and
    // the limit of processor time.
    EXPECT_EXIT(
        {
            text = "before";
            const SuddenEnd end{SayText};
            asm volatile("int3");
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGTRAP), testing::StrEq("rescued before\n"));
    EXPECT_EXIT(
        {
            text = "before";
            const SuddenEnd end{SayText};
            SpinPastASecond();
        },
        testing::KilledBySignal(SIGXCPU), testing::StrEq("rescued before\n"));
    // But a write beyond the limit of file size fails, and ends nothing.
    EXPECT_EXIT(
        {
            const SuddenEnd end{SayText};
            std::_Exit(WriteFailsBeyondAByte() ? 5 : 1);
        },
        testing::ExitedWithCode(5), testing::StrEq(""));
    // Nor does a save, which must survive the limit too, take the signal from the rescue.
    EXPECT_EXIT(
        {
            text = "after a save";
            const SuddenEnd end{SayText};
            SurviveSizeLimit();
            AskToEnd(SIGXFSZ);
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGXFSZ), testing::StrEq("rescued after a save\n"));
}

TEST(SuddenEnd, AWriteToAPipeWhoseReaderHasGoneFailsAndEndsNothingWhileAChildGetsTheSignalBack)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            IgnoreBrokenPipes();
            int ends[2];
            if (pipe(ends) != 0)
                std::_Exit(1);
            close(ends[0]);
            const bool failed = write(ends[1], "x", 1) < 0 && errno == EPIPE;
            std::_Exit(failed ? 5 : 1);
        },
        testing::ExitedWithCode(5), testing::StrEq(""));

    // The call above ran in the death test's child, so the test program must ignore the signal
    // itself for the shell to have something to inherit.
    IgnoreBrokenPipes();
    // The shell cannot undo an ignored signal that it inherits.
    ChildProcess child({.arguments = {"/bin/sh", "-c", "kill -PIPE $$; exit 3"}});
    std::optional<int> status;
    while (!(status = child.ExitStatus()))
        usleep(1000);
    // A status of 3 would mean that the shell outlived its own SIGPIPE, and so that the signal was
    // still ignored in it.
    EXPECT_NE(status, 3);
}

} // namespace
} // namespace jarv
