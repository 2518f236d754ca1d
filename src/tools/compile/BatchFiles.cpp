/*
 * Names, writes and removes the batch file and the error file that lie beside a source file or
 * project. Before it replaces or deletes a batch file, it reads the content and checks that it has
 * the form which WriteBatchFile produces. GeneratedCommand and WriteBatchFile must therefore
 * change together, or Jarv would no longer recognise its own files.
 */
#include "tools/compile/BatchFiles.h"

#include "kit/system/FileSystem.h"
#include "text/files/Paths.h"
#include "text/services/Ascii.h"
#include "tools/ShellText.h"
#include "tools/compile/BatchSettings.h"

#include <utility>

namespace jarv {
namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view EchoOffLine = "@echo off \r\n";
constexpr std::string_view PauseLine = "pause\r\n";

/// The one command of a batch file that Jarv wrote; nothing for any other file.
std::optional<std::string> GeneratedCommand(const std::string& path)
{
    // A file that cannot be read counts as empty text, which has neither marker and so is not
    // taken for a generated one.
    std::string text = ReadFile(path).value_or("");
    if (text.starts_with(EchoOffLine))
        text.erase(0, EchoOffLine.size());
    else if (text.ends_with(PauseLine))
        text.resize(text.size() - PauseLine.size());
    else
        return std::nullopt;

    const std::string command = text.substr(0, text.find(LineEnd));
    // The command must be the whole rest of the file. "cl a.cpp > a.err" has 16 characters, so
    // with its line end the text must have 18; a second line or a missing line end fails the test.
    const bool isOneLine = command.size() + LineEnd.size() == text.size();
    return isOneLine && command.find(" > ") != command.npos ? std::optional(command) : std::nullopt;
}

/// Also through a symbolic link, and on a disk that ignores case.
bool MayBeOneFile(const std::string& a, const std::string& b)
{
    const auto realA = RealPath(a);
    const auto realB = RealPath(b);
    return SamePath(a, b) || (realA && realB && EqualsNoCase(*realA, *realB));
}

} // namespace

// The status is taken from the member, since the parameter has been moved from by then. This
// relies on path being declared before status.
LeftFile::LeftFile(std::string filePath) : path(std::move(filePath)), status(StatusOf(path)) {}

bool LeftFile::IsUnchanged(const std::string& other) const
{
    // Two absent statuses compare equal, so a file that had none when recorded still counts as
    // unchanged while it has none.
    return SamePath(other, path) && StatusOf(path) == status;
}

BatchFiles::BatchFiles(const std::string& subjectPath) : subject(FullPathName(subjectPath))
{
    const PathParts parts(subject);
    directory = parts.dir;
    baseName = parts.name;
    errorFile = ToLower(baseName + ".ERR");
}

std::string BatchFiles::BatchPath() const
{
    return directory + std::string(BatchFileName);
}

bool BatchFiles::WouldLoseSubject() const
{
    return MayBeOneFile(subject, ErrorPath()) || MayBeOneFile(subject, BatchPath());
}

bool BatchFiles::WriteBatchFile(ShellText command, bool debug) const
{
    // Existence is tested separately, because a missing file yields no generated command either
    // and must not block the writing.
    if (FileExists(BatchPath()) && !GeneratedCommand(BatchPath()))
        return false;
    // A symbolic link of that name would lead the text elsewhere.
    RemoveFile(BatchPath());

    std::string line = command.AddText(" > ").AddValue(errorFile).AddText(LineEnd).Text();
    return WriteFile(BatchPath(), debug ? line.append(PauseLine) : line.insert(0, EchoOffLine));
}

void BatchFiles::DeleteBatchFile() const
{
    if (GeneratedCommand(BatchPath()))
        RemoveFile(BatchPath());
}

bool BatchFiles::BatchFileNamesErrorFile() const
{
    // Built with the same ShellText calls as in WriteBatchFile, so that any quoting of the name
    // comes out alike in both.
    const std::string redirection = ShellText().AddText(" > ").AddValue(errorFile).Text();
    return GeneratedCommand(BatchPath()).value_or("").ends_with(redirection);
}

bool BatchFiles::SetErrorFileAside() const
{
    const auto status = StatusOf(ErrorPath());
    // An error file that is missing, empty or not a regular file holds no text worth keeping, so
    // there is nothing to rename.
    if (!status || !status->isRegular || status->size == 0)
        return true;
    std::string aside = ErrorPath();
    // When main.err and main.err~ both exist, the loop ends at main.err~~.
    while (FileExists(aside))
        aside += '~';
    return RenameFile(ErrorPath(), aside);
}

} // namespace jarv
