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
        {"show \"`show \\\"%s\\\"`\"", "[", "]"},
        {"v=`w=\\`show %s\\`; show \"$w\"`; show \"$v\"", "[[", "]]"},
        {"v=`show a\\%s #%s`; show \"$v\"", "[a\\", "]"},
        {"show \"$(case a in a) show '%s';; esac)\"", "[", "]"},
        {"show a#%s # it's %s", "a#"},
        {"show %s#$(:)#$((1>0))", "", "##1"},
        {"(show %s)#%s"},
        {"show %s>&1"},
    };
    const std::string values[] = {"plain",
                                  "7",
                                  "\\;touch",
                                  "\ntouch\n\\",
                                  "a b;touch x$(touch y)'.c",
                                  "\"`touch z`\\",
                                  "(touch x)\r\ntouch y\n#",
                                  "\"~*?{a,b}&|<>!=\xE9"};

    for (const auto& [format, before, after] : places) {
        std::string script = "show() { printf '[%s]' \"$@\"; }\n";
        std::string shown;
        for (const std::string& value : values) {
            script += FillFormat(format, value).Text() + '\n';
            shown += "[" + before + value + after + "]";
        }
        sandbox.Write("script", script);
        for (const std::string shell : {"sh", "bash"}) {
            ASSERT_EQ(std::system((shell + " script > out").c_str()), 0) << shell << ": " << script;
            EXPECT_EQ(sandbox.Read("out"), shown) << shell << ": " << script;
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
