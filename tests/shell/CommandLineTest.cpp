/*
 * Checks start-up arguments at two stages: the decision whether they boil down to one file and
 * line that a running editor can take over, and what a full start opens from them. The first stage
 * is a plain table run through ParseHandOverArguments. The others go through Start and read the
 * result back from the window titles, the current line and the status line.
 */
#include "shell/CommandLine.h"

#include "support/EditorTest.h"
#include "text/store/Document.h"

#include <gmock/gmock.h>

namespace jarv {
namespace {

using CommandLine = test::EditorTest;
using testing::ElementsAre;

TEST_F(CommandLine, DecidesWhatIsHandedOver)
{
    // This file has to exist: `what?.c` then counts as a name, while `*.c` names no file and gives
    // no hand-over.
    sandbox.Write("what?.c", "");
    const std::pair<Arguments, std::optional<HandOver>> cases[] = {
        {{"main.c"}, HandOver{"main.c"}},
        {{"-l25", "main.c"}, HandOver{"main.c", 25}},
        {{"--L 70000", "main.c"}, HandOver{"main.c", 70000}},
        {{"-S"}, HandOver{""}},
        {{"-x"}, HandOver{"-x"}},
        {{"/src/l1/a.c"}, HandOver{"/src/l1/a.c"}},
        {{"what?.c"}, HandOver{"what?.c"}},
        {{}, std::nullopt},
        {{"*.c"}, std::nullopt},
        {{"/l25", "main.c"}, std::nullopt},
        {{"x-l2.c", "main.c"}, std::nullopt},
        {{"-l", "25", "main.c"}, std::nullopt},
    };
    for (const auto& [arguments, expected] : cases)
        EXPECT_EQ(ParseHandOverArguments(arguments), expected) << testing::PrintToString(arguments);
}

TEST_F(CommandLine, OpensNamesAndPatternsButNotOptions)
{
    for (const char* name : {"x-l2.c", "l1/a.h", "l1/b.h", "l1/c.H", "it's a \"f\xC3\xBCr\".c"})
        sandbox.Write(name, "1\n2\n3\n");
    Start({"x-l2.c", "-x", "l1/*.h", "-l3", "it's a \"f\xC3\xBCr\".c"});

    // The pattern passes over `l1/c.H`, so it is case-sensitive, and `-x` opens no window.
    EXPECT_THAT(WindowTitles(), ElementsAre(sandbox.Path("x-l2.c"), sandbox.Path("l1/a.h"),
                                            sandbox.Path("l1/b.h"), sandbox.Path("it's a \"f\xC3\xBCr\".c")));
    // Lines count from zero inside a document, so `-l3` ends up as 2.
    EXPECT_EQ(Doc().CurrentLineNumber(), 2);
}

TEST_F(CommandLine, AFileThatCannotBeReadGivesANewDocument)
{
    // A file inside it makes `folder` a directory, which exists but cannot be read as text.
    sandbox.Write("folder/inside", "");
    for (const std::string name : {"missing.c", "folder"}) {
        Start({name});
        EXPECT_EQ(StatusLine(), "Error opening the '" + name + "' file. A new file has been created.");
        EXPECT_THAT(WindowTitles(), ElementsAre(sandbox.Path(name)));
    }
}

} // namespace
} // namespace jarv
