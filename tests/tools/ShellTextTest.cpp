#include "tools/ShellText.h"

#include "kit/system/FileSystem.h"
#include "support/Sandbox.h"
#include "tools/compile/CommandFormat.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace jarv::test {
namespace {

TEST(ShellText, AValueReachesTheProgramAsItIsWhereverItStands)
{
    const Sandbox sandbox;
    const struct {
        std::string_view format;
        std::string before;
        std::string after;
    } places[] = {
        {"show %s"},
        {"show '%s'"},
        {"show \"%s\""},
        {"show \"it's \"'\"'%s'<'", "it's \"", "<"},
        {"show \\'%s", "'"},
        {"show a\\%s", "a\\"},
        {"show \"a\\%s\"", "a\\"},
        {"v=V; show $v%s", "V"},
        {"v=V; show \"$v%s\"", "V"},
        {"show \"$(: && show %s)\"", "[", "]"},
        {"show \"$( (show '%s') )\"", "[", "]"},
        {"v=`show %s`; show \"$v\"", "[", "]"},
        {"show \"`show '%s'`\"", "[", "]"},
        {"show a#%s # it's %s", "a#"},
    };
    const std::string values[] = {"plain", "a b;touch x$(touch y)'.c", "\"`touch z`\\",
                                  "(touch x)\r\ntouch y\n#", "~*?{a,b}&|<>!=\xE9"};

    for (const std::string shell : {"sh", "bash"}) {
        for (const auto& [format, before, after] : places) {
            for (const std::string& value : values) {
                const std::string command = FillFormat(format, value).Text();
                sandbox.Write("script", "show() { printf '[%s]' \"$@\"; }\n" + command);
                ASSERT_EQ(std::system((shell + " script > out").c_str()), 0) << command;
                EXPECT_EQ(sandbox.Read("out"), "[" + before + value + after + "]")
                    << shell << ": " << command;
            }
        }
    }
    EXPECT_THAT(ListFiles("."), testing::ElementsAre("out", "script"));
}

TEST(ShellText, TheFirstWordLosesItsQuotes)
{
    const FirstWord parts(R"(  "my "'own'\ cc  -c 'x y')");
    EXPECT_EQ(parts.word, "my own cc");
    EXPECT_EQ(parts.rest, "-c 'x y'");
}

} // namespace
} // namespace jarv::test
