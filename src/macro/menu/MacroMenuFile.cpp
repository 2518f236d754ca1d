/*
 * Loads and saves the list behind the macro menu as one info file: a count byte, then two
 * fixed-width text fields for each entry. The reader and the writer must agree on the field widths
 * and on their order. A missing file is checked for first, so that it gives an empty list without
 * a report.
 */
#include "macro/menu/MacroMenuFile.h"

#include "kit/system/FileSystem.h"
#include "text/files/InfoFile.h"
#include "text/services/Options.h"
#include "text/services/StatusReporter.h"

#include <algorithm>

namespace jarv {
namespace {

constexpr std::string_view FileName = "JarvMac.INF";

std::string FilePath()
{
    return TheOptions->OwnFile(ProgramDirectory::Configuration, FileName);
}

std::vector<MacroMenuEntry> ReadEntries(ByteReader& records)
{
    // The count is taken as a signed byte and capped: 20 becomes 15, while 200 becomes -56 and
    // reads nothing.
    const int count = std::min<int>(static_cast<std::int8_t>(records.U8()), MaxMacroMenuEntries);
    std::vector<MacroMenuEntry> entries;
    for (int i = 0; i < count; ++i) {
        // Braces guarantee that the menu text is read before the file name; parentheses would
        // leave that order open.
        const MacroMenuEntry entry{records.Field(MacroMenuEntry::MaxMenuText + 1),
                                   records.Field(MacroMenuEntry::MaxMacroFile + 1)};
        // An entry cut short by the end of the data is dropped, and those before it are kept.
        if (records.Ok())
            entries.push_back(entry);
    }
    return entries;
}

} // namespace

std::vector<MacroMenuEntry> ReadMacroMenuFile()
{
    std::vector<MacroMenuEntry> entries;
    if (!FileExists(FilePath()))
        return entries;

    const InfoFileResult result = ReadInfoFile(
        FilePath(), MacroMenuFileKind, [&](ByteReader& records, double) { entries = ReadEntries(records); });
    if (result == InfoFileResult::CannotOpen)
        Report(Text::InfoFileCreateFailed, ReportKind::HeldError, FileName);
    else if (result == InfoFileResult::Corrupt)
        Report(Text::InfoFileCorrupt, ReportKind::HeldError, FileName);
    return entries;
}

bool WriteMacroMenuFile(const std::vector<MacroMenuEntry>& entries)
{
    ByteWriter records;
    records.U8(static_cast<unsigned>(entries.size()));
    for (const MacroMenuEntry& entry : entries) {
        records.Field(entry.menuText, MacroMenuEntry::MaxMenuText + 1);
        records.Field(entry.macroFile, MacroMenuEntry::MaxMacroFile + 1);
    }
    return SaveInfoFile(FilePath(), MacroMenuFileKind, records);
}

} // namespace jarv
