/*
 * Makes run records out of command text; what the text does not settle keeps its default, such as
 * captured output.
 */
#include "tools/ToolRecord.h"

#include "tools/Programs.h"
#include "tools/ShellText.h"

namespace jarv {

ToolRecord ToolRecord::ForProgram(std::string_view command)
{
    // The whole text is tried first, so that a program with spaces in its name is not split.
    if (LocateProgram(command))
        return {.program = std::string(command)};
    const FirstWord parts(command);
    return {.program = parts.word, .arguments = parts.rest};
}

ToolRecord ToolRecord::ForCommandLine(std::string_view command)
{
    return {.kind = ToolKind::CommandLine,
            .program = std::string(CommandProcessorName),
            .arguments = std::string(command)};
}

} // namespace jarv
