/*
 * Tries the folder the environment names, then one named by user id, and puts both through the
 * same check of owner and mode.
 */
#include "kit/system/RuntimeFolder.h"

#include "kit/system/FileSystem.h"

#include <sys/stat.h>
#include <unistd.h>

namespace jarv {

RuntimeFolder FindRuntimeFolder()
{
    // The superuser may have been given another user's.
    if (auto folder = GetEnvironment("XDG_RUNTIME_DIR");
        folder && folder->starts_with('/') && IsPrivateFolder(*folder))
        return {*folder, true};

    const std::string folder =
        GetEnvironment("TMPDIR").value_or("/tmp") + "/jarv-" + std::to_string(geteuid());
    return {folder, MakePrivateFolder(folder)};
}

bool MakePrivateFolder(const std::string& path)
{
    // Fails where the name is taken; the check below decides either way.
    mkdir(path.c_str(), S_IRWXU);
    return IsPrivateFolder(path);
}

bool IsPrivateFolder(const std::string& path)
{
    struct stat status {};
    // lstat does not follow a link, so one leading to a private folder is refused, as is mode
    // 0750.
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

} // namespace jarv
