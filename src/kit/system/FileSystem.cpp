/*
 * Wraps POSIX calls and `std::filesystem` behind plain string paths, and mostly tells of a failure
 * through an empty or false result. The questions about a path rest on `StatusOf`, which shares
 * `ToStatus` with `StatusOfOpenFile`, so that the status of a path and that of a descriptor can be
 * compared. Content is read through `InputFile` and replaced through `SafeFile`. No state is kept
 * between calls, so an answer holds only for the moment it was asked.
 */
#include "kit/system/FileSystem.h"

#include "kit/system/InputFile.h"
#include "kit/system/SafeFile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jarv {
namespace {

namespace fs = std::filesystem;

// `AT_EACCESS` has the effective user and group checked, the ones that a later open will go by;
// without it the real ones would count.
bool MayAccess(const std::string& path, int how)
{
    return faccessat(AT_FDCWD, path.c_str(), how, AT_EACCESS) == 0;
}

std::vector<std::string> ListEntries(const std::string& directory, bool directories)
{
    std::vector<std::string> names;
    std::error_code error;
    // `is_directory` follows symbolic links, and whatever is not a directory counts as a file, a
    // dangling link too. A directory that cannot be opened gives an empty list, and an error on
    // the way ends the list early.
    for (fs::directory_iterator entry(directory.empty() ? "." : directory, error), end; entry != end;
         entry.increment(error)) {
        if (entry->is_directory(error) == directories)
            names.push_back(entry->path().filename());
    }
    std::ranges::sort(names);
    return names;
}

FileStatus ToStatus(const struct stat& status)
{
    // `ALLPERMS` keeps the set-ID and sticky bits along with the nine access bits. The file type
    // goes into the two flags alone, and a pipe or a device has both false.
    return FileStatus{.identity = {.device = status.st_dev, .inode = status.st_ino},
                      .size = status.st_size,
                      .modifiedSeconds = status.st_mtim.tv_sec,
                      .modifiedNanoseconds = status.st_mtim.tv_nsec,
                      .permissions = status.st_mode & ALLPERMS,
                      .isDirectory = S_ISDIR(status.st_mode),
                      .isRegular = S_ISREG(status.st_mode)};
}

} // namespace

std::optional<FileStatus> StatusOf(const std::string& path)
{
    struct stat status;
    if (stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return ToStatus(status);
}

std::optional<FileStatus> StatusOfOpenFile(int descriptor)
{
    struct stat status;
    if (fstat(descriptor, &status) != 0)
        return std::nullopt;
    return ToStatus(status);
}

bool FileExists(const std::string& path)
{
    return StatusOf(path).has_value();
}

bool IsSameFile(const std::string& one, const std::string& other)
{
    const std::optional<FileStatus> first = StatusOf(one);
    const std::optional<FileStatus> second = StatusOf(other);
    // Two missing files are not the same one, so both must have a status before the identities
    // count.
    return first && second && first->identity == second->identity;
}

bool IsDirectory(const std::string& path)
{
    const std::optional<FileStatus> status = StatusOf(path);
    return status && status->isDirectory;
}

bool IsReadable(const std::string& path)
{
    return MayAccess(path, R_OK);
}

bool IsWritable(const std::string& path)
{
    const std::optional<FileStatus> status = StatusOf(path);
    // The superuser passes the access check whatever the bits say, so these are tested too: a mode
    // of 0444 has no write bit and gives false.
    return status && (status->permissions & (S_IWUSR | S_IWGRP | S_IWOTH)) && MayAccess(path, W_OK);
}

bool IsExecutable(const std::string& path)
{
    const std::optional<FileStatus> status = StatusOf(path);
    // On a directory the execute bit means that it may be searched, so only a regular file counts.
    return status && status->isRegular && MayAccess(path, X_OK);
}

std::optional<std::string> ReadFile(const std::string& path)
{
    InputFile file(path);
    if (!file.IsOpen())
        return std::nullopt;

    std::string content;
    std::array<char, 64 * 1024> block;
    while (const std::optional<std::size_t> count = file.Read(block)) {
        content.append(block.data(), *count);
        // A short block marks the end. 70000 bytes come as 65536 and 4464; exactly 65536 need a
        // second read, which gives 0. An empty file thus gives an empty string, not nothing.
        if (*count < block.size())
            return content;
    }
    return std::nullopt;
}

bool WriteFile(const std::string& path, std::string_view content)
{
    SafeFile file(path);
    file.Write(content);
    return file.Commit();
}

TouchResult TouchFile(const std::string& path)
{
    // Asked first because `IsWritable` is false for a missing file too, which would then pass for
    // a read-only one.
    if (!FileExists(path))
        return TouchResult::Failed;
    if (!IsWritable(path) || !IsReadable(path))
        return TouchResult::ReadOnly;
    return utimensat(AT_FDCWD, path.c_str(), nullptr, 0) == 0 ? TouchResult::Touched : TouchResult::Failed;
}

bool RemoveFile(const std::string& path)
{
    // A symbolic link is removed itself, not its target, and a directory is refused. Who has the
    // file open can go on using it.
    return unlink(path.c_str()) == 0;
}

std::optional<std::string> CreateUniqueFile(const std::string& directory, std::string_view prefix,
                                            std::string_view suffix)
{
    const std::string_view separator = directory.ends_with('/') ? "" : "/";
    std::string path =
        directory + std::string(separator) + std::string(prefix) + "XXXXXX" + std::string(suffix);
    // Replaces the six X in `path` itself, and needs the suffix length to find them: "/tmp", "a"
    // and ".txt" make "/tmp/aXXXXXX.txt" with a length of 4. The file is created in the same step,
    // so no other program can get the name in between.
    const int descriptor = mkostemps(path.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    close(descriptor);
    return path;
}

bool RenameFile(const std::string& path, const std::string& newPath)
{
    return rename(path.c_str(), newPath.c_str()) == 0;
}

bool MakeDirectory(const std::string& path)
{
    // The umask still takes bits from the mode. Parent folders are not made, and a link to a
    // directory passes as one that exists.
    return mkdir(path.c_str(), ACCESSPERMS) == 0 || IsDirectory(path);
}

std::vector<std::string> ListFiles(const std::string& directory)
{
    return ListEntries(directory, false);
}

std::vector<std::string> ListDirectories(const std::string& directory)
{
    return ListEntries(directory, true);
}

std::optional<std::string> RealPath(const std::string& path)
{
    std::error_code error;
    std::string real = fs::canonical(path, error);
    if (error)
        return std::nullopt;
    return real;
}

std::string CurrentDirectory()
{
    std::error_code ignored;
    return fs::current_path(ignored);
}

bool ChangeDirectory(const std::string& path)
{
    return chdir(path.c_str()) == 0;
}

std::string ProgramFileName()
{
    return RealPath("/proc/self/exe").value_or("");
}

std::optional<std::string> GetEnvironment(const std::string& name)
{
    // A variable that is set but empty gives an empty string, and only an unset one gives nothing.
    if (const char* value = std::getenv(name.c_str()))
        return value;
    return std::nullopt;
}

void SetEnvironment(const std::string& name, const std::string& value)
{
    setenv(name.c_str(), value.c_str(), 1);
}

} // namespace jarv
