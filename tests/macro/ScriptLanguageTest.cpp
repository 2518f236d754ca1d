/*
 * Runs short scripts through the interpreter and compares the printed text and the success flag
 * with the expected ones. The fixture writes a script to s.jm in a sandbox and runs it with a
 * fresh interpreter subclass that turns calls such as p into output. The text comes back as the
 * result, while the flag stays in the fixture until the next run and has to be checked before
 * then. Larger tests drive the parser and interpreter to their size limits and feed them randomly
 * damaged source.
 */
#include "kit/system/Clock.h"
#include "kit/system/FileSystem.h"
#include "macro/script/ScriptInterpreter.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

namespace jarv {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

/// The language alone: any function beyond the C library prints its arguments, each followed by a blank.
class PrintingInterpreter : public ScriptInterpreter {
public:
    std::string output;

private:
    void WriteLine(std::string_view line) override { output.append(line).append("\n"); }
    void RestartOutput() override { output.clear(); }
    // The angle brackets make expansion visible: a text printed as <$F> has passed through here
    // once.
    std::string ExpandVariables(const std::string& text) override { return "<" + text + ">"; }

    ScriptInt CallFunction(const ScriptNode& call) override
    {
        // All arguments are evaluated before the first is printed, so a nested call prints ahead
        // of the outer one.
        const ScriptArguments arguments = EvalArguments(call);
        for (int i = 0; i < arguments.Count(); ++i)
            output += arguments[i].ValueText() + " ";
        return 0;
    }

    void OnLoopPass() override
    {
        // Pass 1001 ends a script that would otherwise loop forever, which the randomly damaged
        // scripts below can easily do.
        if (++passes_ > 1000)
            Terminate();
    }

    // Counts the passes of all loops in a run together; a new interpreter starts again at 0.
    int passes_ = 0;
};

struct Case {
    std::string body;
    // Written without the final blank; empty means that the script prints nothing.
    std::string output;
};

std::string Repeated(const std::string& text, int times)
{
    std::string result;
    // A count of zero or less gives an empty text.
    while (times-- > 0)
        result += text;
    return result;
}

class ScriptLanguageTest : public testing::Test {
protected:
    std::string Run(const std::string& source, const std::string& arguments = "")
    {
        sandbox.Write("s.jm", source);
        // A new interpreter for each run keeps variables and loop passes of an earlier script out
        // of this one.
        PrintingInterpreter interpreter;
        clean = interpreter.Run("s.jm " + arguments);
        return interpreter.output;
    }

    void Check(std::initializer_list<Case> cases, const std::string& arguments = "")
    {
        for (const auto& [body, output] : cases) {
            // Run must come before the check of `clean`, which it sets. An expected "1 2" is
            // compared with "1 2 ", but an empty one gets no blank, since nothing was printed.
            EXPECT_EQ(Run("int main() " + body, arguments), output.empty() ? "" : output + " ") << body;
            EXPECT_TRUE(clean) << body;
        }
    }

    test::Sandbox sandbox;
    bool clean = false;
};

TEST_F(ScriptLanguageTest, Tokens)
{
    // Numbers wrap to 16 signed bits: 70000 - 65536 gives 4464, and 40000 - 65536 gives -25536.
    // Stray characters are skipped, and an unclosed comment swallows the rest without an error.
    // The last case passes its length, 16, because a string built from the bare literal would end
    // at the zero byte; that byte also ends the line comment, so p(2) runs.
    Check({
        {"p(65535, 65536, 70000, 40000, 007);", "-1 0 4464 -25536 7"},
        {R"(p('a', ''', '\', 'ab');)", "97 39 92 0"},
        {"p('\xE9', \"caf\xE9\" \xE9);", "233 caf\xE9"},
        {"a = 1; b = 2; p(a+++b, a);", "3 2"},
        {"Else = 1; ifx = 2; int2 = 3; p(Else, ifx, int2);", "1 2 3"},
        {"p(#1.$:?@`~\\\r);", "1"},
        {R"(p("a\"b\n", "/* no comment */");)", R"(a\"b\n /* no comment */)"},
        {"p(\"ab\r\ncd\");", "ab\ncd"},
        {"p(1 /*/ 2 **/, 3); // p(4);", "1 3"},
        {"p(1); /* p(2);", "1"},
        {std::string("p(1); // \0 p(2);", 16), "1 2"},
    });
}

TEST_F(ScriptLanguageTest, Arithmetic)
{
    // Bitwise operators bind tighter than arithmetic ones: 1 | 2 * 4 is 3 * 4 = 12, and 1 + 1 ^ 3
    // is 1 + 2 = 3. Division and remainder by zero give -1. 32768 / 65535 is really -32768 / -1,
    // whose result wraps back to -32768. Negative values are written as 0 - 7 because the grammar
    // has no unary minus.
    Check({
        {"p(2 + 3 * 4, 8 - 4 - 2, 1 | 2 * 4, 6 & 3 | 4, 1 + 1 ^ 3);", "14 2 12 6 3"},
        {"x = 0 - 7; p(x / 2, x % 2, 7 / 0, 7 % 0);", "-3 -1 -1 -1"},
        {"p(32767 + 1, 300 * 300, 32768 / 65535, 32768 % 65535);", "-32768 24464 -32768 0"},
        {"x = 20; p(x += 2, x -= 1, x /= 2, x %= 7, x /= 0);", "22 21 10 3 -1"},
        {"a = b = 5; p(a++, ++a, b--, --b);", "5 7 5 3"},
        {"x = 32767; x++; p(x);", "-32768"},
    });
}

TEST_F(ScriptLanguageTest, Statements)
{
    // An else belongs to the nearest if, && binds tighter than ||, and both skip the right side
    // once the left one decides. Declaring x after it was assigned keeps its 4 and gives no
    // warning.
    Check({
        {"{ }", ""},
        {"for (i = 0; i < 3; i++) p(i);", "0 1 2"},
        {"y = 2; while (x = y) { p(x); y--; }", "2 1"},
        {"if (1) if (0) p(1); else p(2);", "2"},
        {"if (0) if (0) p(1); else p(2);", ""},
        {"if (1 || 1 && 0) p(1); if ((1 || 1) && 0) p(2); if (! 2 < 1) p(3);", "1 3"},
        {"if (0 && p(1)) {} if (1 || p(2)) p(3);", "3"},
        {"if (40000 < 0) p(1); if (2 <= 2 && 2 >= 2 && 3 > 2 && 1 != 2 && 2 == 2) p(2);", "1 2"},
        {"while (1) { { return p(1); } p(2); } p(3);", "1"},
        {"x = 4; int x; int y += 2; char c = 'A'; p(x, y, c);", "4 2 A"},
        {"p(, 1);", "1"},
    });
    // Called without Check, which would put its own `int main()` in front; the function may have
    // another name and a body without braces.
    EXPECT_EQ(Run("int f(void) p(1);"), "1 ");
}

TEST_F(ScriptLanguageTest, Texts)
{
    const std::string thousand(1000, 'x');
    // A sum of two texts is joined when assigned to a string, but three operands leave it empty,
    // and t + t as an argument is the number 0. Comparison uses numbers, so "a" equals "b". The
    // declaration of a string counts even for lines above it. Texts are cut at 1024 characters:
    // 1000 + 1000 gives 1024.
    Check({
        {R"(string s = "abc"; s += "def"; s -= "f"; p(s);)", "abcdef"},
        {R"(s = "early"; p(s); string s;)", "early"},
        {R"(string s; string t = "t"; string u = "u"; s = t + u; p(s); s = t + "!"; p(s);)", "tu t!"},
        {R"(string s; string t = "t"; s = t + t + t; p(s, t + t); s = t; s = 5; p(s);)", " 0 "},
        {R"(string s; string t; s = t = "both"; p(s, t);)", "both both"},
        {R"(string s = "a"; string t = "b"; if (s == t) p("same number");)", "same number"},
        {R"(string s = "$F"; p("$F", s, strlen("$F"));)", "<$F> <$F> 2"},
        {"string s = \"" + thousand + "\"; string t; t = s; p(strlen(t)); t += s; p(strlen(t));",
         "1000 1024"},
    });
}

TEST_F(ScriptLanguageTest, Arguments)
{
    // The script name is argument 0, so three words make argc 4. An index outside the list yields
    // the text "Bad argument", which counts as 0 in a sum, while "-4x" counts as -4.
    Check(
        {
            {"p(argc, argv[0], argv[2]);", "4 s.jm two three"},
            {"i = 3; n = argv[i]; p(n + 1);", "-3"},
            {"string s = argv[argc]; i = 0 - 1; p(s, argv[i], argv[9] + 0);", "Bad argument Bad argument 0"},
            {"string s = argc; p(s);", "4"},
        },
        R"(one "two three" -4x)");

    // A quote inside a word is an ordinary character, a closing quote ends the argument even
    // without a blank after it, and an unclosed quote reaches to the end.
    EXPECT_THAT(SplitCommandLine(R"(  a"b  "" "c d"e "f g)"), ElementsAre("a\"b", "", "c d", "e", "f g"));
    // Eleven words go in, and those after the ninth are dropped.
    EXPECT_EQ(SplitCommandLine("0 1 2 3 4 5 6 7 8 9 10").size(), 9u);
}

TEST_F(ScriptLanguageTest, TextLibrary)
{
    // Wrong argument counts or kinds give -1. In sprintf a % takes exactly one following
    // character, so "%3d" prints the value and then a plain d. Placeholders without a value print
    // nothing, a seventh value is ignored, and strcmp returns the byte difference, as in 'a' - 'c'
    // = -2.
    Check({
        {R"(string s; p(STRCPY(s, 42), s, strcpy(n, "x"), strcpy(s));)", "1 42 -1 -1"},
        {R"(string s = "ab"; strcat(s, s); char c = '!'; strcat(s, c); strcpy(s, s); p(s);)", "abab!"},
        {"string s = \"" + std::string(1000, 'x') + "\"; strcat(s, s); p(strlen(s));", "1024"},
        {R"(string s; p(strlen(s)); strcpy(s, ""); p(strlen(s), strlen(1));)", "-1 0 -1"},
        {R"(p(strcmp("a", "c"), strcmp("ab", "a"), strcmp(12, "12"), stricmp("aB", "Ab"));)", "-2 98 0 0"},
        {R"(string s = "aB1"; strupr(s); p(s); strlwr(s); p(s);)", "AB1 ab1"},
        {R"(string s = " 42x"; p(atoi(s), atoi("70000"), atoi(1)); n = s; p(n);)", "42 4464 -1 42"},
        {R"(string s; sprintf(s, "%d-%s %3d", 5, "x", 5); p(s);)", "5-x 5d"},
        {R"(string s = "old"; sprintf(s, "%s\n%s", s, s); p(s);)", "old \nold"},
        {R"(string s; sprintf(s, "%s|%n|\%d|%", 1); p(s, sprintf(s), sprintf(s, 1));)", R"(1||\|% -1 -1)"},
        {R"(string s; sprintf(s, "%d%d%d%d%d%d%d", 1, 2, 3, 4, 5, 6, 7); p(s);)", "123456"},
    });
}

TEST_F(ScriptLanguageTest, FormatsTakeEveryValueAsAText)
{
    // `values` brings its own leading comma: "50%" with ", 5" becomes sprintf(s, "50%", 5).
    const auto formatted = [](const std::string& format, const std::string& values) {
        return "string s; sprintf(s, \"" + format + "\"" + values + "); p(s);";
    };
    // A backslash before the % switches on width, alignment and precision, and stays in the result
    // itself. The zero flag has no effect, as "ab" is padded with blanks even under \%05s.
    Check({
        {formatted(R"([\%10s])", R"(, "ab")"), R"([\        ab])"},
        {formatted(R"([\%-5s])", R"(, "ab")"), R"([\ab   ])"},
        {formatted(R"([\%.1s])", R"(, "ab")"), R"([\a])"},
        {formatted(R"(\%5d|\%-3c|\%05s|\%3s)", R"(, 7, "x", "ab")"), R"(\    7|\x  |\   ab|\   )"},
        {formatted(R"(\%%d|%%|\\%d)", ", 5, 6"), R"(\%s|5|\\6)"},
        {formatted(R"(\%ld \%*s \%)", ", 5, 6"), R"(\5 \%*s \%)"},
        {formatted("50%", ", 5"), "50%"},
        {R"(string s; string f = "%d"; char b = '\'; strcat(f, b); sprintf(s, f, 5); p(s);)", R"(5\)"},
        {R"(string s; sprintf(s, "\%99999999999999999999s", 1); p(strlen(s));)", "1024"},
    });
}

TEST_F(ScriptLanguageTest, FileLibrary)
{
    sandbox.Write("sub/a.txt", "");
    const std::string parts = "string d; string r; string n; string e; ";
    // Success differs by function: access returns 0, while chdir and getcwd return 1. Arguments
    // run from left to right, so getcwd already sees the directory that chdir entered.
    Check({
        {parts + R"(p(splitpath("/x/../y/a long name.text", d, r, n, e), d, r, n, e);)",
         "14  /x/../y/ a long name .text"},
        {parts + R"(r = "kept"; p(splitpath("*.c", d), r, splitpath(1));)", "7 kept -1"},
        {R"(p(access("sub/a.txt", 6), access("sub/a.txt", 1), access("none", 0), access("sub"));)",
         "0 -1 -1 -1"},
        {"p(getdisk(), setdisk(2), setdisk());", "0 1 -1"},
        {R"(string s; p(chdir(s), chdir("none"), chdir("sub"), getcwd(s), s);)",
         "-1 0 1 1 " + sandbox.Path("sub")},
    });
}

TEST_F(ScriptLanguageTest, ClockLibrary)
{
    // Either side of midnight will do.
    const auto today = [] {
        const std::tm now = LocalTime(std::time(nullptr));
        return std::to_string(now.tm_year + 1900) + " " + std::to_string(now.tm_mon + 1) + " " +
               std::to_string(now.tm_mday) + " 9 ";
    };
    const std::string before = today();
    // The fourth variable is one more than date fills, and has to keep its 9.
    const std::string output = Run("int main() a = 9; date(y, m, d, a); p(y, m, d, a);");
    EXPECT_THAT(output, testing::AnyOf(before, today()));

    // The variables start at 100, outside the accepted ranges, so one that time leaves unset makes
    // the condition fail.
    Check({
        {"h = m = s = c = 100; time(h, m, s, c); if (h < 24 && m < 60 && s < 61 && c < 100) p(1);", "1"},
        {"p(date(), time(), time(a, b, c, d, e));", "-1 -1 -1"},
    });
}

TEST_F(ScriptLanguageTest, SyntaxErrorsAreListedAndNothingRuns)
{
    EXPECT_EQ(Run("int main() {\r\n  p(1);\r\n  x = (1);\r\n  y = 2;\r\n  while while;\r\n}\r\n"),
              "  x = (1);\n"
              "      ^\n"
              "File: s.jm  Line: 0003:  Reason: 'parse error' \n"
              "  while while;\n"
              "            ^\n"
              "File: s.jm  Line: 0005:  Reason: 'parse error' \n");
    EXPECT_FALSE(clean);

    EXPECT_EQ(Run("int main() {\n  p(1);"),
              "  p(1);\n"
              "^\n"
              "File: s.jm  Line 2: Reason: 'Unexpected EOF found while looking for input.'\n");
    EXPECT_FALSE(clean);

    for (const std::string body : {"x = -1;", "x = a < b;", "if (a == b == c) {}", ";", "for (;;) {}",
                                   "int a, b;", "x *= 2;", "x = argv[1 + 1];", "x = 0x12;", "{ } }"}) {
        EXPECT_THAT(Run("int main() " + body), EndsWith("Line: 0001:  Reason: 'parse error' \n")) << body;
        EXPECT_FALSE(clean) << body;
    }
}

TEST_F(ScriptLanguageTest, AnUnterminatedStringIsListedButRuns)
{
    // A string may span lines if a closing quote follows. Here none does, so the text ends with
    // its line, and the next line completes the call.
    EXPECT_EQ(Run("int main() p(\"open\n);"), "int main() p(\"open\n"
                                              "                  ^\n"
                                              "File: s.jm  Line: 0001:  Reason: 'Unterminated string!' \n"
                                              "open ");
    EXPECT_TRUE(clean);
}

TEST_F(ScriptLanguageTest, TheEleventhWarningEndsTheRun)
{
    const std::string path = sandbox.Path("s.jm");
    const std::string warning = "WARNING: File: " + path +
                                " Type: 's' Value: 'v' Line: 2 Column: 19\n"
                                "Reason: Variable already defined\n\n";
    // The first pass defines s without complaint; the passes after it warn, until the eleventh
    // warning stops the loop.
    EXPECT_EQ(Run("int main()\nwhile (1) { string s = \"v\"; }"),
              Repeated(warning, 11) + "ERROR: Too many warnings detected!\n File: " + path +
                  " \n\nFatal Error\n");
    EXPECT_FALSE(clean);

    // A single warning lets the script finish, but the run still counts as failed.
    EXPECT_THAT(Run("int main() int x; int x; p(1);"), EndsWith("defined\n\n1 "));
    EXPECT_FALSE(clean);
}

TEST_F(ScriptLanguageTest, Limits)
{
    std::string variables = "int main() ";
    // Naming a variable is enough to create it, so this fills the table with exactly 600.
    for (int i = 0; i < 600; ++i)
        variables += "v" + std::to_string(i) + ";\n";
    EXPECT_EQ(Run(variables), "");
    EXPECT_TRUE(clean);

    // Two nodes a statement, and two for the program.
    EXPECT_EQ(Run("int main() " + Repeated("1;\n", 1249)), "");
    EXPECT_TRUE(clean);
    EXPECT_EQ(Run("int main() " + Repeated("x = ", 2480) + "1; p(x);"), "1 ");

    // In the second case 600 names and 650 numbers make 1250 statements, or 2500 nodes. v600 then
    // exceeds both limits, and the node limit is the one reported.
    const Case tooLarge[] = {
        {variables + "v600;", "Too many variables!\n"},
        // The new name's node is the 2501st.
        {variables + Repeated("1;\n", 650) + "v600;", "Macro is too big!\n"},
        {"int main() {}\n" + Repeated("1;\n", 1249), "Macro is too big!\n"},
        {"int main() " + Repeated("{\n", 20000), "Reason: 'parser stack overflow' \n"},
        {"int main()\n" + Repeated(" ", 20000), "fatal error - scanner input buffer overflow\n"},
        {"int main() \"" + Repeated("\n", 20000), "fatal error - scanner input buffer overflow\n"},
    };
    for (const auto& [source, ending] : tooLarge) {
        EXPECT_THAT(Run(source), EndsWith(ending));
        EXPECT_FALSE(clean) << ending;
    }
}

TEST_F(ScriptLanguageTest, AMissingFileFails)
{
    PrintingInterpreter interpreter;
    // The message quotes the file name without the argument after it.
    EXPECT_FALSE(interpreter.Run("none.jm 1"));
    EXPECT_EQ(interpreter.output, "Error opening 'none.jm' macro file\n");
}

TEST_F(ScriptLanguageTest, ADamagedScriptRunsOrSaysWhyNot)
{
    const std::string sound = R"(int main() { string s = "a%s\n"; char c = 'c'; /* note */
        for (i = 0; i < argc && !(i == 9); i++) { s += argv[i]; sprintf(s, s, c, i / 0); } // end
        if (strlen(s) > 2) splitpath(s, s, s, s); else while (i--) strcat(s, s + s); return atoi(s); })";
    // The fixed seed repeats the same damage on a rerun of the same build, so a failure can be
    // reproduced.
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        std::string source = sound;
        const auto place = [&] { return random() % source.size(); };
        // Source and `sound` still have equal length here, so a position drawn from one is valid
        // in the other.
        source.insert(place(), sound.substr(place(), random() % 12));
        source.erase(place(), random() % 6);
        source[place()] = static_cast<char>(random());
        if (round % 4 == 0)
            source.resize(place());

        const std::string output = Run(source);
        // Either outcome is accepted, but a failed run has to give a reason.
        if (!clean) {
            ASSERT_THAT(output, HasSubstr("Reason: ")) << source;
        }
    }
}

} // namespace
} // namespace jarv
