/*
 * Keeps the list of tools in a binary file of a count and records of fixed width. Reading takes
 * the version into account, since older records have fewer flags, and cuts out each record before
 * decoding it. Writing knows the newest layout alone. `ReadRecord`, `RecordSize` and `WriteRecord`
 * describe the same layout and have to be changed together.
 */
#include "tools/ToolsFile.h"

#include "kit/system/FileSystem.h"
#include "text/files/Bytes.h"
#include "text/files/InfoFile.h"
#include "text/services/Options.h"
#include "text/services/StatusReporter.h"

namespace jarv {
namespace {

constexpr std::string_view FileName = "JarvTool.INF";
// The widths are part of the file format: with another one, existing files would be read at the
// wrong places.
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
    // The newer flags stand ahead of older ones, so the order of these reads matters. A flag that
    // the version lacks keeps its default, false.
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

/// The width of a record of that version, as `ReadRecord` reads it: each version added a flag.
std::size_t RecordSize(double version)
{
    constexpr std::size_t FlagWidth = 2;
    // The four are the kind, the display, the output flag and the arguments flag. For version 1.02
    // the size is 6 * 2 + 3 * 256 + 41 = 821 bytes, and before 1.01 it is 817.
    const std::size_t flags = 4 + (version >= 1.01 ? 1 : 0) + (version >= 1.02 ? 1 : 0);
    return flags * FlagWidth + 3 * TextWidth + MenuTextWidth;
}

struct ToolsFileContent {
    std::vector<ToolRecord> tools;
    bool damaged = false; ///< A record was cut short or held a text without its end, and was left out.
};

/// A damaged record costs no other record its place, since each is read from its own bytes.
ToolsFileContent ReadRecords(ByteReader& file, double version)
{
    ToolsFileContent content;
    const std::size_t size = RecordSize(version);
    for (int count = file.U8(); count > 0 && file.Ok(); --count) {
        // Of three 821-byte records in 1700 bytes, two are read, and the 58 bytes left over mark
        // the content as damaged.
        if (file.Remaining() < size) {
            content.damaged = true;
            break;
        }
        ByteReader bytes(file.Bytes(size));
        ToolRecord tool = ReadRecord(bytes, version);
        if (bytes.Ok())
            content.tools.push_back(std::move(tool));
        else
            content.damaged = true;
    }
    return content;
}

void WriteRecord(ByteWriter& file, const ToolRecord& tool)
{
    file.U16(static_cast<unsigned>(tool.kind));
    file.U16(static_cast<unsigned>(tool.display));
    // The flags follow the order in which `ReadRecord` takes them from version 1.02 on; swapping
    // two would exchange their meaning without any error.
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
    ToolsFileContent content;
    const auto readRecords = [&](ByteReader& file, double version) { content = ReadRecords(file, version); };
    const std::string path = ToolsFilePath();
    const InfoFileResult result = ReadInfoFile(path, ToolFileKind, readRecords);
    // A file that does not exist is no error and gives an empty list. One that exists but cannot
    // be opened is reported.
    if (result == InfoFileResult::CannotOpen) {
        if (FileExists(path))
            Report(Text::InfoFileCreateFailed, ReportKind::HeldError, FileName);
    } else if (result != InfoFileResult::Ok || content.damaged) {
        // Damage to single records is seen while they are read, not in the result, so both are
        // asked. The undamaged records are still returned.
        Report(Text::InfoFileCorrupt, ReportKind::HeldError, FileName);
    }
    return content.tools;
}

bool WriteToolsFile(const std::vector<ToolRecord>& tools)
{
    ByteWriter file;
    // The count takes one byte, as `ReadRecords` expects, which is ample for `MaxTools`.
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
    // The record is written to memory and then dropped, so the test uses the same widths as the
    // real writing and no file is touched.
    ByteWriter file;
    WriteRecord(file, tool);
    return file.Ok();
}

} // namespace jarv
