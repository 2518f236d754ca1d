/*
 * Turns a command line with a sample file name into a format, and a format with a real file name
 * into a shell command.
 */
#include "tools/compile/CommandFormat.h"

#include "text/services/Ascii.h"
#include "tools/ToolVariables.h"

#include <algorithm>

namespace jarv {

std::optional<SampleCommand> SampleCommand::Parse(std::string_view line)
{
    // In capitals it is more likely meant than in the name of some folder of samples.
    std::size_t start = line.find("SAMPLE");
    if (start == line.npos)
        start = FindTextNoCase(line, "SAMPLE");
    if (start == line.npos)
        return std::nullopt;

    // The word runs to the next blank, quote or shell character, or to the end of the line, where
    // the search gives npos and std::min supplies the size. "cl SAMPLE.CPP /c" yields the format
    // "cl %s /c" and the sample "SAMPLE.CPP".
    const std::size_t length = std::min(line.find_first_of(" \t\"'`;&|<>()", start), line.size()) - start;
    return SampleCommand{std::string(line).replace(start, length, FilePlaceholder),
                         std::string(line.substr(start, length))};
}

ShellText FillFormat(std::string_view format, std::string_view file)
{
    ShellText text;
    // Only the rest of the format is searched, so a "%s" within the file name is not replaced in
    // turn.
    for (std::size_t place; (place = format.find(FilePlaceholder)) != format.npos;) {
        text.AddText(format.substr(0, place)).AddValue(file);
        format.remove_prefix(place + FilePlaceholder.size());
    }
    return text.AddText(format);
}

} // namespace jarv
