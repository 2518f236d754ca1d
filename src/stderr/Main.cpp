// jStdErr runs a command with its error output joined to its standard output.

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

enum ExitCode { Succeeded = 0, Failed = 1, NotRun = 255 };

bool IsBatchFile(const char* name)
{
    return strcasecmp(std::filesystem::path(name).extension().c_str(), ".bat") == 0;
}

/// Shell text that stands for exactly this argument.
std::string Literal(std::string_view argument)
{
    std::string text = argument.empty() ? "''" : "";
    for (const char c : argument) {
        if (c == '\n') {
            text += "'\n'''"; // The empty quotes keep the next line from looking like a batch file's name.
            continue;
        }
        if (!std::isalnum(static_cast<unsigned char>(c)) && std::string_view("./-_").find(c) == text.npos)
            text += '\\';
        text += c;
    }
    return text;
}

/// Jarv's command processor, which lies beside this program, knows batch files; the shell alone does not.
void BecomeCommandProcessor(const std::string& command)
{
    std::error_code unknown;
    const auto processor =
        std::filesystem::read_symlink("/proc/self/exe", unknown).replace_filename("JarvDOS.PIF");
    if (!unknown)
        execl(processor.c_str(), processor.c_str(), "/C", command.c_str(), nullptr);
    execl("/bin/sh", "sh", "-c", "--", command.c_str(), nullptr);
}

ExitCode RunThroughCommandProcessor(const std::string& command)
{
    constexpr int ShellCannotExecute = 126;
    constexpr int ShellCannotFind = 127;

    const pid_t child = fork();
    if (child == 0) {
        BecomeCommandProcessor(command);
        _exit(ShellCannotExecute);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0)
        return NotRun;
    if (!WIFEXITED(status))
        return Failed;
    const int code = WEXITSTATUS(status);
    if (code == ShellCannotExecute || code == ShellCannotFind)
        return NotRun;
    return code == 0 ? Succeeded : Failed;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("  Usage: jStdErr <program> <arg1> <arg2> <...> <argn> [> OuptutFile] \n"
                   "Example: jStdErr foo bar baz > foobz.out \n",
                   stdout);
        return NotRun;
    }

    dup2(STDOUT_FILENO, STDERR_FILENO);
    if (!IsBatchFile(argv[1]))
        execvp(argv[1], argv + 1);

    std::string command;
    for (const char* argument : std::span(argv + 1, argv + argc))
        command += Literal(argument) + ' ';
    const ExitCode code = RunThroughCommandProcessor(command);
    if (code == NotRun)
        std::printf("Spawn error running the '%s' command.\n", command.c_str());
    return code;
}
