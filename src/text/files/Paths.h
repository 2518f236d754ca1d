#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

/// A path in its parts, with "." and ".." taken out of the directory.
struct PathParts {
    explicit PathParts(std::string_view path);

    std::string full;
    std::string dir; ///< Empty, or ending in '/'.
    std::string nameExt;
    std::string name;
    std::string ext; ///< With its dot.
};

/// What follows the last '/'.
std::string_view ShortName(std::string_view path);
/// What follows the last '.' of the file's own name, without the dot.
std::string_view FileExtension(std::string_view path);

/// The name in that directory; a complete name stays as it is.
std::string JoinPath(std::string_view directory, std::string_view name);

/// The complete path, taken from the current directory.
std::string FullPathName(std::string_view name);

/// The one rule for telling whether two of the user's paths are the same: case matters.
bool SamePath(std::string_view a, std::string_view b);

/// Whether two names lead to one file: the same device and inode, through any link. Where neither leads to a
/// file, whether both would make it in one place.
bool SameFile(const std::string& a, const std::string& b);

/// Whether the text can be the name of a file in a directory, and cannot lead out of it.
bool IsValidFileName(std::string_view name);

enum class CaseMode { Ignore, Exact };

/// '*' and '?'. The pattern "*.*" matches every name.
bool MatchesWildcard(std::string_view name, std::string_view pattern, CaseMode mode);

/// The names of the files in a directory that match, sorted.
std::vector<std::string> FindFiles(const std::string& directory, std::string_view pattern, CaseMode mode);

/// The first file of that name in the current directory or one of a list, split at ':' or ';'.
std::optional<std::string> SearchPath(std::string_view name, std::string_view directories);

/// The complete path of a program, looked for in the current directory and along the PATH.
std::optional<std::string> FindProgram(std::string_view name);
/// The same for a file that need not be executable.
std::optional<std::string> FindAlongPath(std::string_view name);

/// Makes a directory current while it lives. An empty path changes nothing.
class DirectoryGuard {
public:
    explicit DirectoryGuard(const std::string& path);
    ~DirectoryGuard();
    DirectoryGuard(const DirectoryGuard&) = delete;
    DirectoryGuard& operator=(const DirectoryGuard&) = delete;

    bool Changed() const { return !previousDirectory_.empty(); }

private:
    std::string previousDirectory_;
};

} // namespace jarv
