/*
 * Interprets the command line in two ways: as a request that a running editor can take over, or as
 * a list of files to open in this one. Both rely on the same tests for line options and patterns.
 */
#include "shell/CommandLine.h"

#include "editor/EditorFrame.h"
#include "editor/FileLocator.h"
#include "kit/system/FileSystem.h"
#include "text/files/Paths.h"
#include "text/regex/RegexMatcher.h"
#include "text/services/Ascii.h"

#include <algorithm>

namespace jarv {
namespace {

/// The shell has usually expanded wildcards already, so a name that exists means itself.
bool IsPattern(const std::string& argument)
{
    return argument.find_first_of("*?") != std::string::npos && !FileExists(argument);
}

bool IsFileArgument(const std::string& argument)
{
    // Any dash with one further character counts as a switch, so "-s" is never opened as a file.
    const bool isSwitch = argument.size() == 2 && argument.starts_with('-');
    return !argument.empty() && !isSwitch && !ParseLineOption(argument);
}

int OpenMatches(EditorFrame& frame, const std::string& pattern)
{
    const PathParts parts(FullPathName(pattern));
    const auto names = FindFiles(parts.dir, parts.nameExt, CaseMode::Exact);
    for (const std::string& name : names)
        frame.OpenDocument(parts.dir + name);
    return static_cast<int>(names.size());
}

} // namespace

std::optional<int> ParseLineOption(std::string_view argument)
{
    // Case and the number of dashes do not matter: "-l25" and "--L 25" both give 25. Text after
    // the digits is not checked.
    RegexMatcher matcher(CaseMode::Ignore);
    if (!matcher.Match(argument, "^-+l+ *[0-9]+"))
        return std::nullopt;
    return LeadingNumber(argument.substr(argument.find_first_of("0123456789")));
}

std::optional<HandOver> ParseHandOverArguments(const Arguments& arguments)
{
    if (std::ranges::any_of(arguments, IsPattern))
        return std::nullopt;
    if (arguments.size() == 1)
        return HandOver{ToLower(arguments[0]).starts_with("-s") ? "" : arguments[0]};
    if (arguments.size() == 2) {
        if (const auto line = ParseLineOption(arguments[0]))
            return HandOver{arguments[1], *line};
    }
    return std::nullopt;
}

int OpenCommandLineFiles(EditorFrame& frame, const Arguments& arguments)
{
    int line = 0;
    for (const std::string& argument : arguments)
        line = ParseLineOption(argument).value_or(line);

    int opened = 0;
    for (const std::string& argument : arguments) {
        if (!IsFileArgument(argument))
            continue;
        if (IsPattern(argument)) {
            opened += OpenMatches(frame, argument);
        } else {
            // A name that cannot be located is opened as it was given, and still counts.
            frame.OpenDocument(LocateFile(argument, CurrentDirectory()).value_or(argument), line);
            ++opened;
        }
    }
    return opened;
}

} // namespace jarv
