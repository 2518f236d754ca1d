// An INI file. Its options must be fit for use, and writing to it must disturb nothing else.

#include "support/Fuzzer.h"
#include "text/services/Options.h"
#include "text/store/TextLine.h"

#include <algorithm>

namespace jarv::fuzz {
namespace {

const char* const Section = "Editor Options";

std::string IniPath()
{
    return ScratchPath("Fuzz.INI");
}

/// Reads the options, uses them, and gives the file as they leave it.
std::string AfterRun()
{
    {
        const Options options(ScratchPath("Fuzz"));
        const std::string tabs(1023, '\t');
        const TextLine line(tabs);
        Require(line.ColumnToIndex(line.IndexToColumn(line.End())) == line.End(), "tabs have columns");
    }
    return ContentOf(IniPath());
}

void CheckWriting(std::string value)
{
    std::erase_if(value, [](char c) { return c == '\r' || c == '\n'; });
    IniFile file(IniPath());
    const std::string neighbour = file.ReadString(Section, "TabSize");
    file.WriteString(Section, "Keymap", value);
    Require(file.Flush(), "the file can be written");
    Require(file.ReadString(Section, "Keymap") == value, "a value reads back as it was written");
    Require(file.ReadString(Section, "TabSize") == neighbour, "other keys keep their values");
}

} // namespace

std::vector<std::string> Seeds()
{
    const std::string installed = InstalledFile("Jarv.INI");
    Put(IniPath(), installed);
    return {installed, AfterRun(), "\xEF\xBB\xBF[editor options]\n; comment\n TabSize = \"8\"\nKeymap=' a '",
            "[Editor Options]\nTabSize=2147483647\nWrapColumn=-2147483648"};
}

void Try(std::string_view input)
{
    Put(IniPath(), input);
    CheckWriting(std::string(input.substr(0, 20)));

    Put(IniPath(), input);
    const std::string saved = AfterRun();
    Require(AfterRun() == saved, "the options read back as they were saved");
}

} // namespace jarv::fuzz
