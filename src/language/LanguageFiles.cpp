/*
 * Helper functions that turn names into keys and paths, size text fields, and report language
 * files that could not be read or written.
 */
#include "language/LanguageFiles.h"

#include "text/files/Paths.h"
#include "text/services/Ascii.h"
#include "text/services/Options.h"
#include "text/services/StatusReporter.h"

namespace jarv {

std::string ExtensionKey(std::string_view extension)
{
    // A shorter text is taken whole: "html" and "htm" both give "HTM", "c" gives "C".
    return ToUpper(extension.substr(0, MaxExtensionKey));
}

std::string ConfigurationFilePath(std::string_view name)
{
    return IsValidFileName(name) ? TheOptions->OwnFile(ProgramDirectory::Configuration, name) : std::string();
}

std::string ReadText(ByteReader& reader, int maxLength)
{
    // The field is one wider than the text, so a maxLength of 3 reads 4. WriteText must add the
    // same 1.
    return reader.Field(maxLength + 1);
}

void WriteText(ByteWriter& writer, std::string_view text, int maxLength)
{
    writer.Field(text, maxLength + 1);
}

bool WriteLanguageFile(const std::string& path, InfoFileKind kind, const ByteWriter& records)
{
    if (WriteInfoFile(path, kind, records))
        return true;
    Report(Text::InfoFileCreateFailed, ReportKind::Error, path);
    return false;
}

bool ReportReadFailure(InfoFileResult result, const std::string& path)
{
    // Any result but CannotOpen is reported as corrupt, so this is for failed reads only.
    Report(result == InfoFileResult::CannotOpen ? Text::InfoFileCreateFailed : Text::InfoFileCorrupt,
           ReportKind::HeldError, path);
    return false;
}

bool ReportUpdateFailure(const std::string& path)
{
    Report(Text::UpdateFailed, ReportKind::HeldError, path);
    return false;
}

} // namespace jarv
