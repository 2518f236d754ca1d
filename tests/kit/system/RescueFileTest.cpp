/*
 * Checks that control characters in a message reach standard error as question marks, while the
 * newline at its end remains.
 */
#include "kit/system/RescueFile.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace jarv {
namespace {

TEST(RescueFile, SaysOnStandardErrorNoCommandOfATerminalThatANameHolds)
{
    // The statement runs in a child process, whose standard error is compared.
    EXPECT_EXIT(
        {
            SayOnStandardError({"Jarv: ", "a\x1b]0;title\x07\x1b[2J\x7f.c", " is not rescued\n"});
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), testing::StrEq("Jarv: a?]0;title??[2J?.c is not rescued\n"));
}

} // namespace
} // namespace jarv
