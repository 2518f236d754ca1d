#pragma once

#include <string>
#include <string_view>

namespace jarv {

/// The values are those of the tools file.
enum class ToolKind {
    Dos = 0,         ///< A program that the command processor runs.
    Windows = 1,     ///< A program that is run directly, and has a window of its own if it wants one.
    CommandLine = 2, ///< The arguments are the whole command; without any, an interactive shell.
};

/// How a program's terminal is shown. The values are those of the tools file and the INI file.
enum class RunDisplay { Hidden = 0, Normal = 1, Minimized = 2, Maximized = 3, MinimizedInactive = 7 };

/// What stands in the place of the program in a record of the kind `CommandLine`.
inline constexpr std::string_view CommandProcessorName = "COMMAND.COM";

/// One program run: a tool of the Tools menu, or a run that is made up on the spot.
struct ToolRecord {
    /// A command that starts with its program, which may be followed by arguments.
    static ToolRecord ForProgram(std::string_view command);
    /// A command for the command processor.
    static ToolRecord ForCommandLine(std::string_view command);

    bool Captures() const { return captureOutput || captureErrors; }
    bool operator==(const ToolRecord&) const = default;

    ToolKind kind = ToolKind::Dos;
    RunDisplay display = RunDisplay::Hidden;
    bool saveFirst = false;
    bool captureOutput = true;
    bool captureErrors = false;
    bool askArguments = false;
    std::string program; ///< A file name: no character of it is special.
    std::string menuText;
    std::string arguments; ///< Shell text, with $-variables.
    std::string directory; ///< Empty for the current one.
};

} // namespace jarv
