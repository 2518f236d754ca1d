#include "kit/system/FileLock.h"

#include "kit/system/FileSystem.h"
#include "kit/system/RuntimeFolder.h"
#include "kit/system/StableHash.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace jarv {
namespace {

/// The same for a path in every editor, whatever its build.
std::string LockName(const std::string& path)
{
    StableHash hash;
    hash.Add(path);
    return "JarvLock-" + hash.Hex();
}

} // namespace

std::optional<FileLock> FileLock::Take(const std::string& path)
{
    constexpr int Tries = 8;
    const RuntimeFolder folder = FindRuntimeFolder();
    const std::string lockPath = folder.path + '/' + LockName(path);
    for (int tries = 0; folder.isPrivate && tries < Tries; ++tries) {
        Descriptor file = Descriptor::Open(lockPath, O_RDONLY | O_CREAT | O_NOFOLLOW, S_IRUSR | S_IWUSR);
        if (!file.IsOpen())
            break;
        if (flock(file.Number(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK)
                return std::nullopt;
            // The file system has no locks to give, as a network one may not.
            break;
        }
        // The one that held it last may have removed it between the open and the lock.
        if (file.IsFileAt(lockPath))
            return FileLock(std::move(file), lockPath);
    }
    return FileLock(Descriptor(), "");
}

FileLock::FileLock(Descriptor file, std::string lockPath)
    : file_(std::move(file)), lockPath_(std::move(lockPath))
{
}

FileLock::FileLock(FileLock&& other) noexcept
    : file_(std::move(other.file_)), lockPath_(std::exchange(other.lockPath_, {}))
{
}

FileLock& FileLock::operator=(FileLock&& other) noexcept
{
    Release();
    file_ = std::move(other.file_);
    lockPath_ = std::exchange(other.lockPath_, {});
    return *this;
}

FileLock::~FileLock()
{
    Release();
}

/// Removed while it is still held, so that nobody can take the lock of a file that is already gone.
void FileLock::Release()
{
    if (file_.IsOpen())
        RemoveFile(lockPath_);
    file_.Close();
}

} // namespace jarv
