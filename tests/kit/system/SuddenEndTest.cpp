#include "kit/system/SuddenEnd.h"

#include "kit/system/RescueFile.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string_view>

#include <sys/wait.h>
#include <unistd.h>

namespace jarv {
namespace {

std::string_view text;
bool askAgainDuringRescue = false;

void SayText() noexcept
{
    SayOnStandardError({"rescued ", text, "\n"});
    if (askAgainDuringRescue)
        kill(getpid(), SIGHUP);
}

/// As a user or a session manager would, from another process, and on its way before this returns.
void AskToEnd(int signal)
{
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

} // namespace
} // namespace jarv
