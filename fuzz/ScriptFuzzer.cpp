// The text of a macro script, which is compiled and run with the C library but without the editor.

#include "macro/script/ScriptInterpreter.h"
#include "support/Fuzzer.h"
#include "text/files/Paths.h"

namespace jarv::fuzz {
namespace {

/// Ends a run that loops for long. A function beyond the C library formats its arguments, or warns without.
class BoundedInterpreter : public ScriptInterpreter {
public:
    bool wroteOutput = false;

private:
    static constexpr int MostPasses = 100;

    void WriteLine(std::string_view) override { wroteOutput = true; }
    void RestartOutput() override { wroteOutput = false; }
    std::string ExpandVariables(const std::string& text) override { return text + text; }

    ScriptInt CallFunction(const ScriptNode& call) override
    {
        const ScriptArguments arguments = EvalArguments(call);
        if (arguments.Count() > 0)
            return ScriptNumber(arguments.Format(arguments[0].ValueText(), 1));
        Warning(call, "No arguments");
        return 0;
    }

    void OnLoopPass() override
    {
        if (++passes_ > MostPasses)
            Terminate();
    }

    int passes_ = 0;
};

} // namespace

std::vector<std::string> Seeds()
{
    std::vector<std::string> seeds;
    for (const std::string body : {
             "int i; for (i = 0; i < 9 && !(i == 7 || i >= 8); i++) p(\"%d\", i * 2 / 3 % 4 - 1 | 2 ^ 3 & "
             "4);",
             "char c = 'a'; while (c != 0) { if (c <= 9) c -= 1; else c /= 2; --c; } return c > 1; // end",
             "string s = \"$File\"; s += argv[1]; s = s + argv[argc]; /* too many */ q();",
             "string s; sprintf(s, \"%s\\n\", 1); strcat(s, s); strcpy(s, \"12\"); atoi(s); strlen(s);",
             "string s = \"a\"; strupr(s); strlwr(s); strcmp(s, 1); stricmp(s, \"A\"); date(a, b); time(a);",
             "string s; getcwd(s); chdir(s); access(s, 6); splitpath(s, s, s); setdisk(getdisk());",
         })
        seeds.push_back("int main(void)\r\n{\r\n" + body + "\r\n}\r\n");
    return seeds;
}

void Try(std::string_view input)
{
    const DirectoryGuard directory(ScratchPath(""));
    Put("script.jm", input);
    BoundedInterpreter interpreter;
    Require(interpreter.Run("script.jm 12 \"two words\"") || interpreter.wroteOutput,
            "a failed run says why");
}

} // namespace jarv::fuzz
