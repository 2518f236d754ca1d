/*
 * Turns a name into the path of an existing file by trying places in a fixed order and stopping at
 * the first hit. A name that starts with a slash is tried as it stands and nowhere else.
 */
#include "editor/FileLocator.h"

#include "editor/EditorFrame.h"
#include "kit/system/FileSystem.h"
#include "text/files/Paths.h"
#include "text/services/Options.h"

namespace jarv {
namespace {

std::optional<std::string> ExistingFile(std::string_view name)
{
    std::string path = FullPathName(name);
    return FileExists(path) && !IsDirectory(path) ? std::optional{std::move(path)} : std::nullopt;
}

std::optional<std::string> FindNearby(std::string_view name, std::string_view directory)
{
    // For sub/a.h and the directory /src this tries /src/sub/a.h, then sub/a.h, then a.h.
    for (const std::string& candidate :
         {JoinPath(directory, name), std::string(name), std::string(ShortName(name))}) {
        if (auto path = ExistingFile(candidate))
            return path;
    }
    return std::nullopt;
}

std::optional<std::string> FindAlongSearchPath(std::string_view name)
{
    const std::string& directories = TheOptions->DefaultSearchPath;
    if (directories.empty())
        return std::nullopt;
    SetEnvironment("jPath", directories);
    return SearchPath(name, directories);
}

} // namespace

std::optional<std::string> LocateFile(std::string_view name, std::string_view directory)
{
    if (name.starts_with('/'))
        return ExistingFile(name);
    if (auto path = FindNearby(name, directory))
        return path;
    if (auto path = FindAlongSearchPath(name))
        return path;
    if (TheOptions->SearchInclude)
        return SearchPath(name, GetEnvironment("INCLUDE").value_or(""));
    return std::nullopt;
}

bool LocateAndOpenFile(EditorFrame& frame, std::string_view name, std::string_view directory, int line,
                       bool readOnly)
{
    const auto path = LocateFile(name, directory);
    // The result tells whether the file was located, not whether it could be read: what
    // OpenDocument returns is dropped here.
    if (path)
        frame.OpenDocument(*path, line, readOnly);
    return path.has_value();
}

} // namespace jarv
