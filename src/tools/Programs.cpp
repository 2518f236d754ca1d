/*
 * Finds the file behind a program's name, puts the program's own directory first on the PATH, and
 * tells from a file's first bytes or its extension whether it is one to run.
 */
#include "tools/Programs.h"

#include "kit/system/FileSystem.h"
#include "kit/system/InputFile.h"
#include "text/files/Bytes.h"
#include "text/files/Paths.h"
#include "text/services/Ascii.h"
#include "text/services/Options.h"

#include <array>

namespace jarv {
namespace {

bool HasExtension(std::string_view path, std::string_view extension)
{
    return EqualsNoCase(PathParts(path).ext, extension);
}

} // namespace

std::optional<std::string> LocateProgram(std::string_view name, const std::string& directory)
{
    const DirectoryGuard guard(directory);
    return HasExtension(name, ".BAT") ? SearchPath(name, GetEnvironment("PATH").value_or(""))
                                      : FindProgram(name);
}

void PutProgramDirectoryOnPath()
{
    std::string directory = TheOptions->Directory(ProgramDirectory::Program);
    // The root stays "/", as it would otherwise become empty.
    if (directory.size() > 1)
        directory.pop_back();
    const std::string path = GetEnvironment("PATH").value_or("/usr/bin:/bin");
    // Only the first entry is compared, so a second call adds nothing. An empty PATH gets no
    // colon, since the empty entry after it would stand for the current directory.
    if (!SamePath(Split(path, ":").front(), directory))
        SetEnvironment("PATH", path.empty() ? directory : directory + ':' + path);
}

bool IsDosProgram(const std::string& path)
{
    InputFile file(path);
    std::array<char, 64> header{};
    if (!file.IsOpen() || !file.Read(header))
        return false;

    const std::string_view start(header.data(), header.size());
    if (start.starts_with("MZ")) {
        ByteReader fields(start);
        fields.Seek(0x18);
        const unsigned relocationTable = fields.U16();
        // An offset of 0x1C lies within the 64 bytes and means a plain DOS program; 0x40, as in
        // Windows programs, does not.
        return relocationTable < header.size();
    }

    return start.starts_with("\177ELF") || start.starts_with("#!") || HasExtension(path, ".BAT") ||
           HasExtension(path, ".COM");
}

} // namespace jarv
