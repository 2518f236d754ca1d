/*
 * Reads the run settings from a section of the INI file, with a default for each missing entry,
 * and writes them back under the same keys.
 */
#include "tools/compile/BatchSettings.h"

#include "text/services/IniFile.h"

namespace jarv {

BatchSettings BatchSettings::Read(std::string_view section)
{
    const IniFile& ini = *TheIniFile;
    const int display = ini.ReadInt(section, "Display", static_cast<int>(RunDisplay::MinimizedInactive));
    // Only the first letter counts, and its case matters: "JARV" and the "Jarv" that Write stores
    // both select the batch file, while a Debug entry of "yes" reads as no.
    return {.writesBatchFile = ini.ReadString(section, "Mode", "JARV").starts_with('J'),
            .runFile = ini.ReadString(section, "RunFile", BatchFileName),
            .debug = ini.ReadString(section, "Debug", "NO").starts_with('Y'),
            .wait = ini.ReadString(section, "Wait", "YES").starts_with('Y'),
            .display = static_cast<RunDisplay>(display)};
}

void BatchSettings::Write(std::string_view section) const
{
    IniFile& ini = *TheIniFile;
    ini.WriteString(section, "RunFile", runFile);
    ini.WriteString(section, "Debug", debug ? "YES" : "NO");
    ini.WriteString(section, "Wait", wait ? "YES" : "NO");
    ini.WriteString(section, "Mode", writesBatchFile ? "Jarv" : "Other");
    ini.WriteInt(section, "Display", static_cast<int>(display));
}

} // namespace jarv
