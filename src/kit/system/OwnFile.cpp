#include "kit/system/OwnFile.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jarv {

bool IsOwnFile(const struct stat& status) noexcept
{
    return S_ISREG(status.st_mode) && status.st_uid == geteuid() && status.st_nlink == 1 &&
           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

int OpenOwnFileAt(int folder, const char* name, int flags) noexcept
{
    const int file = openat(folder, name, (flags & ~O_TRUNC) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                            S_IRUSR | S_IWUSR);
    if (file < 0)
        return -1;
    struct stat status {};
    int error = 0;
    if (fstat(file, &status) != 0 || !IsOwnFile(status))
        error = EPERM;
    else if ((flags & O_TRUNC) && ftruncate(file, 0) != 0)
        error = errno;
    if (error != 0) {
        close(file);
        errno = error;
        return -1;
    }
    return file;
}

bool RenameToFreeName(int folder, const char* from, const char* to) noexcept
{
    if (renameat2(folder, from, folder, to, RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // Not every file system renames so; a second link, made only at a free name, does the same.
    if (linkat(folder, from, folder, to, 0) == 0) {
        unlinkat(folder, from, 0);
        return true;
    }
    if (errno != EPERM && errno != EOPNOTSUPP)
        return false;
    // Nor has every one links; there, only a name that is free now will do.
    struct stat taken {};
    if (fstatat(folder, to, &taken, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return false;
    }
    return errno == ENOENT && renameat(folder, from, folder, to) == 0;
}

Descriptor OpenOwnFile(const std::string& path, int flags)
{
    return Descriptor(OpenOwnFileAt(AT_FDCWD, path.c_str(), flags));
}

} // namespace jarv
