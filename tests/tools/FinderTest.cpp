#include "kit/system/FileSystem.h"
#include "kit/ui/KitApplication.h"
#include "tools/ToolsTest.h"

namespace jarv::test {
namespace {

using namespace testing;
using enum CommandId;
using FinderTest = ToolsTest;

constexpr std::string_view Source = "int\tmain(void)\n"
                                    "int prototype(int a);\n"
                                    "    if (call(a))\n"
                                    "bool Shape::operator==(const Shape& b)\n"
                                    "\n"
                                    "Shape::~Shape()\n"
                                    "PROC other\n";

TEST_F(FinderTest, StepsFromHeadToHead)
{
    Open("a.cpp", Source);
    const std::pair<CommandId, std::string_view> steps[] = {
        {FunctionFindNext, " 00001: int main(void)"},
        {FunctionFindNext, " 00004: bool Shape::operator==(const Shape& b)"},
        {FunctionFindNext, " 00006: Shape::~Shape()"},
        {FunctionFindNext, "No functions where located!"},
        {FunctionFindPrevious, " 00004: bool Shape::operator==(const Shape& b)"},
        {FunctionFindPrevious, " 00001: int main(void)"},
        {FunctionFindPrevious, "No functions where located!"},
    };
    for (const auto& [command, report] : steps) {
        Run(command);
        EXPECT_EQ(StatusLine(), report);
    }

    TheOptions->RegexFunctions = "^proc";
    EXPECT_TRUE(Run(FunctionFindNext));
    EXPECT_EQ(Place(), "a.cpp:7");
}

TEST_F(FinderTest, ListsTheHeadsAndLeadsBackToThem)
{
    Open("none.c", "int x;\n");
    Run(FunctionFindAll);
    EXPECT_EQ(StatusLine(), "No functions where located!");
    EXPECT_THAT(WindowTitles(), SizeIs(1));

    Open("a.cpp", Source);
    Run(FunctionFindAll);
    EXPECT_THAT(Listed(WindowKind::StandardOutput), ElementsAre(" 00001: int\tmain(void)", _, _));
    user.Press("Down End Home Return");
    EXPECT_EQ(Place(), "a.cpp:4");

    std::string many;
    for (int n = 0; n < 300; ++n)
        many += "void function()\n";
    Open("many.c", many);
    Run(FunctionFindAll);
    EXPECT_EQ(Listed(WindowKind::StandardOutput).back(), "The maximum listbox count reached.");
    Run(FileClose);
    EXPECT_EQ(Place(), "many.c:1");
}

TEST_F(FinderTest, EscapeEndsAScanAndKeepsWhatWasListed)
{
    const std::string cancelled = "The function scanning was cancelled by the user!";
    const auto runWithEscapeDown = [this](CommandId command) {
        user.PressWhileBusy("Escape");
        while (!IsKeyDown(Key::Escape)) {
        }
        return Run(command);
    };
    Open("a.c", "void first()\n\nvoid last()\n");
    user.Press("Down");

    for (const CommandId command : {FunctionFindNext, FunctionFindPrevious}) {
        EXPECT_FALSE(runWithEscapeDown(command));
        EXPECT_EQ(StatusLine(), cancelled);
        EXPECT_EQ(Place(), "a.c:2");
    }

    runWithEscapeDown(FunctionFindAll);
    EXPECT_THAT(Listed(WindowKind::StandardOutput), ElementsAre(" 00001: void first()", cancelled));
    EXPECT_EQ(StatusLine(), cancelled);
}

TEST_F(FinderTest, OpensTheFileThatALineNames)
{
    sandbox.Write("src/inc/util.h", "\n\n\n");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"#include \"inc/util.h\"", "util.h:1"},
        {"see inc/util.h(3) for more", "util.h:3"},
    };
    for (int n = 0; const auto& [line, place] : cases) {
        Open("src/" + std::to_string(n++), line);
        EXPECT_TRUE(Run(FileOpenInLine));
        EXPECT_EQ(Place(), place);
    }

    Open("lost.c", "#include <lost.h>\nno name\n");
    EXPECT_FALSE(Run(FileOpenInLine));
    EXPECT_EQ(StatusLine(), "Cannot locate the file 'lost.h' specified in the line.");
    user.Press("Down");
    EXPECT_FALSE(Run(FileOpenInLine));
    EXPECT_THAT(StatusLine(), StartsWith("The line selected does not contain"));
}

TEST_F(FinderTest, FindsSystemHeadersWhereTheInstalledCompilerDoes)
{
    SetEnvironment("INCLUDE", "");
    for (int n = 0; const std::string name : {"stdio.h", "sys/types.h", "stddef.h", "bits/c++config.h"}) {
        Open(std::to_string(n++) + ".cpp", "#include <" + name + ">\n");
        ASSERT_TRUE(Run(FileOpenInLine)) << name;
        const std::string path = Context().ActiveDocument()->File().Name();
        EXPECT_TRUE(path.starts_with("/usr/") && path.ends_with("/" + name)) << path;
    }
}

} // namespace
} // namespace jarv::test
