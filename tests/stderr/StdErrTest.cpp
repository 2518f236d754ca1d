/*
 * Runs the built command line programs as child processes and compares their exit codes and what
 * they wrote. The tests put batch files into the sandbox, start a program through `Run` and then
 * read the file "out", which holds the output of the latest run.
 */
#include "kit/system/ChildProcess.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

namespace jarv::test {
namespace {

using testing::EndsWith;

class StdErrTest : public testing::Test {
protected:
    /// Gives the exit code. The standard output goes to the file "out".
    int Run(std::vector<std::string> arguments, std::string_view program = "jStdErr")
    {
        // The path of the program becomes the first argument, so callers pass only what follows
        // it.
        arguments.insert(arguments.begin(), sandbox.ProgramPath(program));
        ChildProcess process({.arguments = arguments, .outputFile = sandbox.Path("out")});
        while (!process.ExitStatus())
            std::this_thread::yield();
        return *process.ExitStatus();
    }

    Sandbox sandbox;
};

TEST_F(StdErrTest, JoinsTheStreamsAndTellsHowTheCommandEnded)
{
    sandbox.Write("good.bat", "@echo off \r\necho out\r\necho err >&2\r\n");
    // The `sh` inside ends with 7, but the case below expects 1 for the batch file.
    sandbox.Write("BAD.BAT", "@echo off\r\nsh -c 'exit 7'\r\npause\r\n");
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        std::string output;
    } cases[] = {
        {{"sh", "-c", "echo out; echo err >&2; exit 3"}, 3, "out\nerr\n"},
        {{"good.bat"}, 0, "out\nerr\n"},
        {{"BAD.BAT"}, 1, ""},
        {{"cd", "/"}, 0, ""},
        {{"no-such-program", "x"}, 255, "Spawn error running the 'no-such-program x ' command.\n"},
        {{"missing.bat"}, 255, "Spawn error running the 'missing.bat ' command.\n"},
        {{},
         255,
         "  Usage: jStdErr <program> <arg1> <arg2> <...> <argn> [> OuptutFile] \n"
         "Example: jStdErr foo bar baz > foobz.out \n"},
    };
    for (const auto& [arguments, exitCode, output] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        EXPECT_EQ(Run(arguments), exitCode);
        // Other output may come before the expected text. Where that text is empty, only the exit
        // code decides.
        EXPECT_THAT(sandbox.Read("out"), EndsWith(output));
    }
}

TEST_F(StdErrTest, HandsEveryArgumentToTheCommandProcessorAsItIs)
{
    // `printf` repeats its format for each argument, so every one shows up in its own brackets, an
    // empty one as "[]".
    sandbox.Write("it's my.bat", "printf '[%s]' \"$@\"\r\n");
    // Blanks, quotes, substitutions, the backslash, the line break and the star would each be
    // changed or acted on if a shell read this text again.
    const std::string hostile = "a b;touch x$(id)'\"`id`\\\nother.bat\n*";
    const std::string lengthy(5000, 'x');

    EXPECT_EQ(Run({"it's my.bat", hostile, "", lengthy, "last"}), 0);
    EXPECT_EQ(sandbox.Read("out"), "[" + hostile + "][][" + lengthy + "][last]");
}

TEST_F(StdErrTest, TheCommandProcessorRunsShellTextAndNestedBatchFiles)
{
    sandbox.Write("inner.bat", "@echo inner $1\r\n");
    sandbox.Write("outer.bat", "@ECHO OFF\r\ninner.bat one > log\r\ncat log\r\n");

    // The shell text is one single argument after "/C". The pattern expands in sorted order and
    // does not match the file "log", hence inner.bat before outer.bat.
    EXPECT_EQ(Run({"/C", "outer.bat && for name in *.bat; do echo $name; done"}, "JarvDOS.PIF"), 0);
    EXPECT_EQ(sandbox.Read("out"), "inner one\ninner.bat\nouter.bat\n");
}

} // namespace
} // namespace jarv::test
