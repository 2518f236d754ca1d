/*
 * Opens folders by descriptor and checks owner and mode on the descriptor, so that a name
 * exchanged after the opening does not change what was checked. The path functions and
 * OpenOwnFolderAt all go through OpenFolderAt.
 */
#include "kit/system/OwnFolder.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jarv {
namespace {

int OpenFolderAt(int parent, const char* name, bool make) noexcept
{
    // An existing name is no failure here: whatever has it must pass the same checks below.
    if (make && mkdirat(parent, name, S_IRWXU) != 0 && errno != EEXIST)
        return -1;
    const int folder = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return -1;
    struct stat status {};
    int error = 0;
    if (fstat(folder, &status) != 0)
        error = errno;
    else if (!S_ISDIR(status.st_mode) || status.st_uid != geteuid())
        error = EPERM;
    else if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0 && fchmod(folder, S_IRWXU) != 0)
        error = errno;
    if (error != 0) {
        // close may overwrite errno, so the reason is set again after it.
        close(folder);
        errno = error;
        return -1;
    }
    return folder;
}

/// A slash at the end would follow a link.
std::string WithoutEndSlash(std::string path)
{
    // "/a//" becomes "/a", while "/" alone stays, as an empty path would open nothing.
    while (path.size() > 1 && path.ends_with('/'))
        path.pop_back();
    return path;
}

} // namespace

int OpenOwnFolderAt(int parent, const char* name) noexcept
{
    return OpenFolderAt(parent, name, true);
}

bool MakeOwnFolder(std::string path)
{
    return Descriptor(OpenFolderAt(AT_FDCWD, WithoutEndSlash(std::move(path)).c_str(), true)).Close();
}

bool KeepOwnFolder(std::string path)
{
    return OpenOwnFolder(std::move(path)).IsOpen();
}

Descriptor OpenOwnFolder(std::string path)
{
    return Descriptor(OpenFolderAt(AT_FDCWD, WithoutEndSlash(std::move(path)).c_str(), false));
}

} // namespace jarv
