#include "tools/ErrorLineParser.h"

#include "support/TextTest.h"
#include "text/files/Paths.h"

namespace jarv::test {
namespace {

using ErrorLineParserTest = TextTest;
using enum Severity;

TEST_F(ErrorLineParserTest, FindsSeverityLineAndFile)
{
    const std::string compiled = sandbox.Write("main.c", "");
    for (const char* name : {"inc/main.c", "my 2 dir/util.h", "Makefile"})
        sandbox.Write(name, "");
    const struct {
        std::string line;
        ErrorLine expected;
    } cases[] = {
        {"main.c(12): error C2065: 'x' : undeclared identifier", {Error, 12}},
        {"Warning util.c 40: Possibly incorrect assignment", {Warning, 40, "util.c"}},
        {"Error: Undefined symbol _foo, line 7", {Error, 7}},
        {"ERROR main.c 3: a warning too", {Error, 3}},
        {"ERROR MAIN.C 3: another file", {Error, 3, "MAIN.C"}},
        {"Compiling main.c:", {}},
        {"2 errors, 1 warnings, terror reigns", {}},
        {"domain.c(5): error 1", {Error, 5, "domain.c"}},
        {"main.cpp(5): error 1", {Error, 5, "main.cpp"}},
        {"main.c.in(5): error 1", {Error, 5, "main.c.in"}},
        {compiled + ":70000:5: error: expected ';' at line 9", {Error, 70000}},
        {"./main.c:3:1: warning: unused", {Warning, 3}},
        {"inc/main.c:4:1: error: namesake", {Error, 4, "inc/main.c"}},
        {"my 2 dir/util.h:8:2: error: #error not for main.c", {Error, 8, "my 2 dir/util.h"}},
        {"make: *** [Makefile:2: main.o] Error 1", {Error, 2, "Makefile"}},
        {"/src/error-tests/my_error.c:3:1: warning: unused", {Warning, 3, "/src/error-tests/my_error.c"}},
        {"   12 |     int error = 0;", {}},
        {"gcc -c -o error_handler.o error_handler.c", {}},
        {"cc -Wall -Wno-error=unused -c warning_log.c", {}},
        {"cc -Werror -c x.c", {}},
        {"ar rcs lib.a errors.o error-tests/a.o x.error", {}},
        {"main.c:3:5: warning: unused variable 'error'", {Warning, 3}},
        {"main.c:3:5: warning: unused variable \xE2\x80\x98"
         "error\xE2\x80\x99",
         {Warning, 3}},
        {"Error 1 in error.c", {Error, 1, "error.c"}},
    };
    ErrorLineParser parser(sandbox.Path(""));
    for (const auto& [line, expected] : cases) {
        const ErrorLine parsed = parser.Parse(compiled, line);
        EXPECT_EQ(parsed.severity, expected.severity) << line;
        EXPECT_EQ(parsed.lineNumber, expected.lineNumber) << line;
        EXPECT_EQ(parsed.otherFile, expected.otherFile) << line;
    }
}

TEST_F(ErrorLineParserTest, AWordInTheNameOfAFileOrFolderIsNoWord)
{
    const std::string compiled = sandbox.Write("build error logs/w.c", "");
    const std::string project = sandbox.Write("make dir/warning notes.mak", "");
    for (const char* name : {"make dir/error notes.c", "make dir/error"})
        sandbox.Write(name, "");
    const std::string folder = sandbox.Path("build error logs");
    const struct {
        const std::string& subject;
        std::string line;
        Severity expected;
    } cases[] = {
        {compiled, compiled + ": In function 'f':", None},
        {compiled, compiled + ":3:5: warning: unused variable 'x' [-Wunused-variable]", Warning},
        {compiled, compiled + ":3:1: error: expected ';' before '}' token", Error},
        {compiled, "In file included from " + compiled + ":1:", None},
        {compiled, "cd '" + folder + "' && gcc -c w.c", None},
        {compiled, "In file included from " + folder + "/w.h:2,", None},
        {compiled, "w.c:3:1: error: expected ';'", Error},
        {project, "gcc -Wall -c \"error notes.c\" -o notes.o", None},
        {project, "gcc -Wall -c 'warning notes.c' -o notes.o", None},
        {project, "error notes.c: In function 'f':", None},
        {project, "error notes.c:3:5: warning: unused variable 'x'", Warning},
        {project, "make: warning notes.mak: No such file or directory", None},
        {project, "make: *** [warning notes.mak:2: notes.o] Error 1", Error},
        {project, "x.c:1:2: warning: #warning \"error handling is not done\"", Warning},
        {project, "error: 'error' undeclared", Error},
        {project, "it's an error, isn't it", Error},
        {project, "error: no input files", Error},
        {project, "make: 'error notes.o' is up to date.", None},
        {compiled, "In file included from " + folder + "/old error handling.h:1,", None},
        {compiled, "                 from " + compiled + ":1:", None},
        {compiled, "In file included from old error handling.h:12:", None},
        {compiled, "In file included from old error handling.h:12: nested", Error},
        {compiled, "from old error handling.h:12:", Error},
    };
    for (const auto& [subject, line, expected] : cases) {
        ErrorLineParser parser(PathParts(subject).dir);
        EXPECT_EQ(parser.Classify(subject, line), expected) << line;
    }
}

TEST_F(ErrorLineParserTest, TheLinesOfAnIncludeChainNameTheirFiles)
{
    const std::string compiled = sandbox.Write("main.c", "");
    ErrorLineParser parser(sandbox.Path(""));
    EXPECT_EQ(parser.FindFileName("In file included from old error handling.h:1,"), "old error handling.h");
    EXPECT_EQ(parser.FindLineNumber("                 from main.c:12:"), 12);
    EXPECT_EQ(parser.FindFileName("                 from a:b.h:3,"), "a:b.h");
}

TEST_F(ErrorLineParserTest, FollowsMakeIntoTheFoldersItEntersAndOutOfThem)
{
    const std::string project = sandbox.Write("Makefile", "");
    sandbox.Write("sub dir/error list.c", "");
    sandbox.Write("sub dir/error deeper/warning.c", "");
    const std::string sub = sandbox.Path("sub dir");
    const struct {
        std::string line;
        Severity severity;
        std::string folder; ///< Where the names of the line start from.
    } lines[] = {
        {"make -C \"sub dir\"", None, ""},
        {"make[1]: Entering directory '" + sub + "'", None, ""},
        {"error list.c: In function 'main':", None, "sub dir/"},
        {"error list.c:3:9: warning: unused variable 'x'", Warning, "sub dir/"},
        {"gmake[2]: Entering directory `" + sub + "/error deeper'", None, "sub dir/"},
        {"warning.c:1:1: error: expected ';'", Error, "sub dir/error deeper/"},
        {"gmake[2]: Leaving directory `" + sub + "/error deeper'", None, "sub dir/error deeper/"},
        {"error list.c:4:1: error: expected ';'", Error, "sub dir/"},
        {"echo: Entering directory '/'", None, "sub dir/"},
        {"make[1]: Leaving directory '" + sub + "'", None, "sub dir/"},
        {"make[1]: Leaving directory '" + sub + "'", None, ""},
        {"error list.c: In function 'main':", Error, ""},
    };
    ErrorLineParser parser(sandbox.Path(""));
    for (const auto& [line, severity, folder] : lines) {
        EXPECT_EQ(parser.Folder(), sandbox.Path(folder)) << line;
        EXPECT_EQ(parser.Classify(project, line), severity) << line;
        parser.Follow(line);
    }
}

TEST_F(ErrorLineParserTest, TheUsersPatternsComeFirst)
{
    options.RegexErrors = "^oops";
    options.RegexLines = "@[0-9]+";
    ErrorLineParser parser;

    EXPECT_EQ(parser.Parse("a.c", "OOPS a.c(1): warning @33"), (ErrorLine{Error, 33}));
    EXPECT_EQ(parser.Parse("a.c", "a.c(1): warning 4"), (ErrorLine{Warning, 1}));
    options.RegexErrors = "(";
    EXPECT_EQ(parser.Classify("a.c", "( fine"), None);
}

} // namespace
} // namespace jarv::test
