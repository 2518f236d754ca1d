#include "tools/ToolsFile.h"

#include "kit/system/FileSystem.h"
#include "text/files/Bytes.h"
#include "text/files/InfoFile.h"
#include "text/services/Options.h"
#include "text/services/StatusReporter.h"

namespace jarv {
namespace {

constexpr std::string_view FileName = "JarvTool.INF";
constexpr std::size_t TextWidth = 256;
constexpr std::size_t MenuTextWidth = 41;

std::string ToolsFilePath()
{
    return TheOptions->OwnFile(ProgramDirectory::Configuration, FileName);
}

ToolRecord ReadRecord(ByteReader& file, double version)
{
    ToolRecord tool;
    tool.kind = static_cast<ToolKind>(file.U16());
    tool.display = static_cast<RunDisplay>(file.U16());
    if (version >= 1.02)
        tool.saveFirst = file.U16() != 0;
    if (version >= 1.01)
        tool.captureErrors = file.U16() != 0;
    tool.captureOutput = file.U16() != 0;
    tool.askArguments = file.U16() != 0;
    tool.program = file.Field(TextWidth);
    tool.arguments = file.Field(TextWidth);
    tool.directory = file.Field(TextWidth);
    tool.menuText = file.Field(MenuTextWidth);
    return tool;
}

void WriteRecord(ByteWriter& file, const ToolRecord& tool)
{
    file.U16(static_cast<unsigned>(tool.kind));
    file.U16(static_cast<unsigned>(tool.display));
    for (const bool flag : {tool.saveFirst, tool.captureErrors, tool.captureOutput, tool.askArguments})
        file.U16(flag);
    file.Field(tool.program, TextWidth);
    file.Field(tool.arguments, TextWidth);
    file.Field(tool.directory, TextWidth);
    file.Field(tool.menuText, MenuTextWidth);
}

} // namespace

std::vector<ToolRecord> ReadToolsFile()
{
    std::vector<ToolRecord> tools;
    const auto readRecords = [&](ByteReader& file, double version) {
        for (int count = file.U8(); count > 0; --count)
            tools.push_back(ReadRecord(file, version));
    };
    const std::string path = ToolsFilePath();
    const InfoFileResult result = ReadInfoFile(path, ToolFileKind, readRecords);
    if (result == InfoFileResult::Ok)
        return tools;
    if (result == InfoFileResult::Corrupt)
        Report(Text::InfoFileCorrupt, ReportKind::HeldError, FileName);
    else if (result == InfoFileResult::CannotOpen && FileExists(path))
        Report(Text::InfoFileCreateFailed, ReportKind::HeldError, FileName);
    return {};
}

bool WriteToolsFile(const std::vector<ToolRecord>& tools)
{
    ByteWriter file;
    file.U8(static_cast<unsigned>(tools.size()));
    for (const ToolRecord& tool : tools)
        WriteRecord(file, tool);
    if (WriteInfoFile(ToolsFilePath(), ToolFileKind, file))
        return true;
    Report(Text::InfoFileCreateFailed, ReportKind::HeldError, FileName);
    return false;
}

bool FitsToolsFile(const ToolRecord& tool)
{
    ByteWriter file;
    WriteRecord(file, tool);
    return file.Ok();
}

} // namespace jarv
