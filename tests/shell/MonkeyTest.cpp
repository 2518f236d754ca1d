/*
 * Runs random use of the editor in a child process and expects it to end with exit code 0; a
 * failure prints the seed and the last 60 notes.
 */
#include "support/monkey/Monkey.h"

#include "support/monkey/Enclosure.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace jarv {
namespace {

int FromEnvironment(const char* variable, int usual)
{
    const char* text = std::getenv(variable);
    return text ? std::stoi(text) : usual;
}

TEST(MonkeyTest, RandomUseDoesNoHarm)
{
    if (!test::Enclosure::IsAvailable())
        GTEST_SKIP() << "this kernel cannot keep the monkey away from other files";

    const int seed = FromEnvironment("JARV_MONKEY_SEED", 1);
    const int steps = FromEnvironment("JARV_MONKEY_STEPS", 1500);
    const test::Enclosure enclosure;
    // Without the exit, a monkey that comes back unharmed would fail the death test.
    EXPECT_EXIT((test::LetMonkeyLoose(enclosure, seed, steps), std::exit(0)), testing::ExitedWithCode(0), "")
        << "JARV_MONKEY_SEED=" << seed << " ended with these steps:\n"
        << enclosure.LastNotes(60);
}

} // namespace
} // namespace jarv
