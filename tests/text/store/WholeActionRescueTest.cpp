#include "kit/system/RescueFile.h"
#include "kit/system/SuddenEnd.h"
#include "text/store/StoreTest.h"

#include <gmock/gmock.h>

#include <csignal>
#include <ctime>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace jarv::test {
namespace {

using WholeActionRescue = StoreTest;

const Document* rescued = nullptr;

void WriteLines() noexcept
{
    for (LineNumber line; line < rescued->LineCount(); ++line)
        SayOnStandardError({rescued->LineAt(line).Text(), "\n"});
}

/// From another process, that many microseconds after it has started.
void AskToEndAfter(long microseconds)
{
    if (fork() == 0) {
        const timespec pause{.tv_sec = 0, .tv_nsec = microseconds * 1000};
        nanosleep(&pause, nullptr);
        kill(getppid(), SIGTERM);
        _exit(0);
    }
}

/// Lines that a split or a join must move past, which takes a while: the lines of the document lie in
/// one array, with the free places where lines last came or went.
std::string Between()
{
    std::string lines;
    for (int line = 0; line < 100'000; ++line)
        lines += "x\n";
    return lines;
}

TEST_F(WholeActionRescue, ARequestToEndBetweenTheStepsOfASplitOrAJoinWaitsForItsLastStep)
{
    const std::string between = Between();
    Load("AAAAABBBBB\n" + between + "CCCCCDDDDD\n");
    const std::vector<std::string> texts{
        "AAAAABBBBB\n" + between + "CCCCCDDDDD\n", "AAAAA\nBBBBB\n" + between + "CCCCCDDDDD\n",
        "AAAAABBBBB\n" + between + "CCCCC\nDDDDD\n", "AAAAA\nBBBBB\n" + between + "CCCCC\nDDDDD\n"};
    const auto whole = [&](const std::string& text) { return std::ranges::find(texts, text) != texts.end(); };
    GTEST_FLAG_SET(death_test_style, "fast");
    for (int run = 0; run < 10; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EXIT(
            {
                rescued = &document;
                const SuddenEnd end{WriteLines};
                AskToEndAfter(1000 + 731 * run);
                for (;;) {
                    for (const LineNumber line : {LineNumber{0}, document.VirtualLine() - 1}) {
                        document.PlaceCursor(line, CharIndex{5});
                        document.NewLine(true);
                        document.LineUp();
                        document.JoinLine();
                    }
                }
            },
            testing::KilledBySignal(SIGTERM), testing::Truly(whole));
    }
}

} // namespace
} // namespace jarv::test
