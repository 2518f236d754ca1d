/*
 * Starts real programs and checks their exit status, their surroundings, the reported reason for a
 * failed start, and that no child process is left behind. Shell scripts play the program or the
 * terminal, and files in a sandbox carry their output.
 */
#include "kit/system/ChildProcess.h"

#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace jarv::test {
namespace {

int Finish(ProcessRequest request)
{
    ChildProcess process(std::move(request));
    while (!process.ExitStatus())
        std::this_thread::yield();
    return *process.ExitStatus();
}

bool HasChildren()
{
    // With WNOHANG, waitpid gives 0 for a child still running, a process number for one that has
    // ended, and -1 when there is none. It also reaps an ended child it finds.
    return waitpid(-1, nullptr, WNOHANG) >= 0;
}

TEST(ChildProcess, RunsInItsDirectoryWithNoDescriptorOfOurs)
{
    const Sandbox sandbox;
    // Opened without O_CLOEXEC, so the descriptor would survive an exec unless the start closes
    // it; the script would then print its path.
    const int secret = open(sandbox.Write("sub/secret", "").c_str(), O_RDONLY);
    const std::string script = "pwd; readlink /proc/$$/fd/* | grep secret; cat; exit 5";

    EXPECT_EQ(Finish({{"sh", "-c", script}, sandbox.Path("sub"), sandbox.Path("out")}), 5);
    EXPECT_EQ(sandbox.Read("out"), sandbox.Path("sub") + "\n");
    EXPECT_NE(Finish({{"sh", "-c", "kill -9 $$"}}), 0);
    EXPECT_FALSE(HasChildren());
    close(secret);
}

TEST(ChildProcess, SaysWhyItDidNotStart)
{
    const Sandbox sandbox;
    const struct {
        ProcessRequest request;
        StartResult result;
    } cases[] = {
        {{{"no-such-program"}}, StartResult::FileNotFound},
        {{{sandbox.Write("text", "")}}, StartResult::AccessDenied},
        {{{"true"}, sandbox.Path("nowhere")}, StartResult::NoDirectory},
        {{{"true"}}, StartResult::Started},
    };
    for (const auto& [request, result] : cases) {
        EXPECT_EQ(StartDetached(request), result);
        EXPECT_FALSE(HasChildren());
        EXPECT_EQ(ChildProcess(request).Result(), result);
    }
}

TEST(ChildProcess, KeepsTheStatusThatATerminalSwallows)
{
    const Sandbox sandbox;
    // This terminal drops its first argument, runs the rest and ends with 0 whatever the command
    // returned, so the 4 expected below has to arrive by another way.
    const std::string terminal = sandbox.Write("terminal", "#!/bin/sh\nshift\n\"$@\"\nexit 0\n");
    chmod(terminal.c_str(), 0700);

    EXPECT_EQ(Finish({.arguments = {"sh", "-c", "exit 4"}, .terminal = terminal}), 4);
    EXPECT_EQ(Finish({.arguments = {"true"}, .terminal = terminal}), 0);
    EXPECT_NE(Finish({.arguments = {"true"}, .terminal = "true"}), 0) << "the terminal ran nothing";
}

} // namespace
} // namespace jarv::test
