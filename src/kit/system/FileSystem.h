#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

/// What makes a file that file, whatever name leads to it. No file has the default one.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    bool operator==(const FileIdentity&) const = default;
};

struct FileStatus {
    FileIdentity identity;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    unsigned permissions = 0;
    bool isDirectory = false;
    bool isRegular = false;

    bool operator==(const FileStatus&) const = default;
    /// What shows that a program has written the file, or put another file in its place, between the two.
    bool HasSameContentStamp(const FileStatus& other) const
    {
        return identity == other.identity && size == other.size && modifiedSeconds == other.modifiedSeconds &&
               modifiedNanoseconds == other.modifiedNanoseconds;
    }
};

/// Follows symbolic links.
std::optional<FileStatus> StatusOf(const std::string& path);
/// Of a file that is open.
std::optional<FileStatus> StatusOfOpenFile(int descriptor);

/// Anything of that name, a directory too.
bool FileExists(const std::string& path);
/// Both are there, and are one file or folder, whatever names lead to them.
bool IsSameFile(const std::string& one, const std::string& other);
bool IsDirectory(const std::string& path);
bool IsReadable(const std::string& path);
/// A file that nobody has permission to write is write-protected for the superuser too.
bool IsWritable(const std::string& path);
bool IsExecutable(const std::string& path);

/// The whole of a regular file; nothing when it cannot be read to its end.
std::optional<std::string> ReadFile(const std::string& path);

/// Creates or replaces a file through `SafeFile`: on failure the old content is still there.
[[nodiscard]] bool WriteFile(const std::string& path, std::string_view content);

enum class TouchResult { Touched = 0, Failed = 1, ReadOnly = 2 };

/// Sets the modification time of an existing file to now, and changes nothing else.
TouchResult TouchFile(const std::string& path);

bool RemoveFile(const std::string& path);
/// A new empty file that only this user can read, named by the prefix, a few characters that make the name
/// new in the folder, and the suffix. Gives its path; nothing when it cannot be made.
std::optional<std::string> CreateUniqueFile(const std::string& directory, std::string_view prefix,
                                            std::string_view suffix);
bool RenameFile(const std::string& path, const std::string& newPath);
/// True also when it exists already.
bool MakeDirectory(const std::string& path);

/// The names of the files in a directory, sorted. Sub-directories are left out.
std::vector<std::string> ListFiles(const std::string& directory);
std::vector<std::string> ListDirectories(const std::string& directory);

/// The complete path of something that exists, with every symbolic link followed.
std::optional<std::string> RealPath(const std::string& path);

std::string CurrentDirectory();
bool ChangeDirectory(const std::string& path);

/// The complete path of the running program.
std::string ProgramFileName();

std::optional<std::string> GetEnvironment(const std::string& name);
void SetEnvironment(const std::string& name, const std::string& value);

} // namespace jarv
