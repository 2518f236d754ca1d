#include "kit/system/UserFolders.h"

#include "kit/system/FileSystem.h"

#include <filesystem>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jarv {
namespace {

namespace fs = std::filesystem;

/// Whether what the path leads to, or else the nearest folder on its way that exists, is the effective
/// user's, so that whatever is made there is made in a tree of that user's.
bool IsOwnTree(const fs::path& path)
{
    std::error_code failed;
    // The folder is looked for as the system finds it: a link or a ".." on the way may lead into another's.
    const fs::path resolved = path.is_absolute() ? fs::weakly_canonical(path, failed) : fs::path();
    if (resolved.empty() || failed)
        return false;
    for (fs::path at = resolved;; at = at.parent_path()) {
        struct stat status {};
        if (stat(at.c_str(), &status) == 0)
            return S_ISDIR(status.st_mode) && status.st_uid == geteuid();
        if (at == at.root_path())
            return false;
    }
}

} // namespace

std::optional<std::string> OwnHome()
{
    const std::optional<std::string> home = GetEnvironment("HOME");
    if (home && !home->empty() && IsOwnTree(*home) && IsDirectory(*home))
        return home;
    if (const passwd* entry = getpwuid(geteuid());
        entry && entry->pw_dir && IsOwnTree(entry->pw_dir) && IsDirectory(entry->pw_dir))
        return std::string(entry->pw_dir);
    return std::nullopt;
}

std::optional<std::string> UserFolder(const std::string& variable, std::string_view belowHome)
{
    if (const std::optional<std::string> named = GetEnvironment(variable); named && IsOwnTree(*named))
        return named;
    const std::optional<std::string> home = OwnHome();
    if (!home)
        return std::nullopt;
    const std::string folder = fs::path(*home) / belowHome;
    return IsOwnTree(folder) ? std::optional(folder) : std::nullopt;
}

} // namespace jarv
