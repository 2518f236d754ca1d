#include "kit/system/RescueFile.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jarv {
namespace {

/// A rescue writes each file under a hidden name of its instance first.
constexpr std::string_view DraftPrefix = ".Rescue-";
constexpr std::string_view DraftSuffix = ".part";
constexpr int WholeFlags = O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC;
constexpr int AddedFlags = O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC;
/// How long a rescue waits for that of another instance in the same folder.
constexpr int SecondsToWaitForOthers = 5;

char buffer[64 * 1024];
std::size_t buffered = 0;
bool bufferTaken = false;

/// Gives what could not be written.
std::string_view WriteAll(int file, std::string_view bytes) noexcept
{
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return bytes;
}

} // namespace

void SayOnStandardError(std::initializer_list<std::string_view> parts) noexcept
{
    for (const std::string_view part : parts)
        (void)WriteAll(STDERR_FILENO, part);
}

RescueFolder::RescueFolder(std::string path)
    : path_(std::move(path)),
      draftName_(std::string(DraftPrefix) + std::to_string(getpid()) + std::string(DraftSuffix)),
      number_(open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
}

RescueFolder::~RescueFolder()
{
    if (number_ >= 0)
        close(number_);
}

int RescueFolder::Number() const noexcept
{
    if (number_ >= 0)
        return number_;
    // Only the rescue itself can be here, and it ends the program: the descriptor may stay.
    mkdir(path_.c_str(), 0700);
    number_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return number_;
}

bool RescueFolder::Has(const char* name) const noexcept
{
    struct stat there {};
    return fstatat(Number(), name, &there, AT_SYMLINK_NOFOLLOW) == 0;
}

void RescueFolder::Lock() const noexcept
{
    timespec pause{.tv_sec = 0, .tv_nsec = 10'000'000};
    for (int waited = 0; waited < SecondsToWaitForOthers * 100; ++waited) {
        if (flock(Number(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
            return;
        nanosleep(&pause, nullptr);
    }
}

void RescueFolder::ReadLines(const char* name, LineReader reader, void* context) const noexcept
{
    const int file = openat(Number(), name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0)
        return;
    static char line[4096];
    std::size_t length = 0;
    char part[4096];
    for (ssize_t count; (count = read(file, part, sizeof part)) != 0;) {
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            break;
        for (const char byte : std::string_view{part, static_cast<std::size_t>(count)}) {
            if (byte == '\n') {
                reader({line, length}, context);
                length = 0;
            } else if (length < sizeof line) {
                line[length++] = byte;
            }
        }
    }
    if (length > 0)
        reader({line, length}, context);
    close(file);
}

void RescueFolder::RemoveDraftsLeftBehind() const
{
    const int number = Number();
    if (number < 0 || flock(number, LOCK_EX | LOCK_NB) != 0)
        return;
    const int listed = dup(number);
    if (DIR* entries = listed >= 0 ? fdopendir(listed) : nullptr) {
        while (const dirent* entry = readdir(entries)) {
            const std::string_view name = entry->d_name;
            if (name.starts_with(DraftPrefix) && name.ends_with(DraftSuffix))
                unlinkat(number, entry->d_name, 0);
        }
        closedir(entries);
    } else if (listed >= 0) {
        close(listed);
    }
    flock(number, LOCK_UN);
}

bool RescueFolder::Holds(const char* name, const char* path) const noexcept
{
    struct stat there {};
    struct stat file {};
    return fstatat(Number(), name, &there, 0) == 0 && stat(path, &file) == 0 && there.st_dev == file.st_dev &&
           there.st_ino == file.st_ino;
}

RescueFile::RescueFile(const RescueFolder& folder, const char* name, Kind kind) noexcept
    : folder_(folder), name_(name), kind_(kind)
{
    if (kind_ == Kind::Whole) {
        if (std::exchange(bufferTaken, true)) {
            Fail("open");
            return;
        }
        ownsBuffer_ = true;
        buffered = 0;
    }
    file_ = kind_ == Kind::Whole ? openat(folder_.Number(), folder_.draftName_.c_str(), WholeFlags, 0600)
                                 : openat(folder_.Number(), name_, AddedFlags, 0600);
    // A file that was there keeps its permissions, which may be wider.
    if (file_ < 0 || fchmod(file_, 0600) != 0)
        Fail("open");
}

RescueFile::~RescueFile()
{
    if (file_ >= 0)
        close(file_);
    if (kind_ == Kind::Whole && file_ >= 0)
        unlinkat(folder_.Number(), folder_.draftName_.c_str(), 0);
    if (ownsBuffer_)
        bufferTaken = false;
}

void RescueFile::Write(std::string_view bytes) noexcept
{
    if (failed_)
        return;
    if (kind_ == Kind::AsItGoes) {
        if (!WriteAll(file_, bytes).empty())
            Fail("write");
        return;
    }
    while (!bytes.empty() && !failed_) {
        if (buffered == sizeof buffer && !Flush())
            return;
        const std::size_t part = std::min(bytes.size(), sizeof buffer - buffered);
        std::memcpy(buffer + buffered, bytes.data(), part);
        buffered += part;
        bytes.remove_prefix(part);
    }
}

bool RescueFile::Flush() noexcept
{
    const bool written = WriteAll(file_, {buffer, buffered}).empty();
    buffered = 0;
    if (!written)
        Fail("write");
    return !failed_;
}

bool RescueFile::Commit() noexcept
{
    if (failed_ || (kind_ == Kind::Whole && !Flush()))
        return false;
    if (fsync(file_) != 0) {
        Fail("fsync");
        return false;
    }
    const int file = std::exchange(file_, -1);
    if (close(file) != 0) {
        Fail("close");
        unlinkat(folder_.Number(), folder_.draftName_.c_str(), 0);
        return false;
    }
    if (kind_ == Kind::Whole &&
        renameat(folder_.Number(), folder_.draftName_.c_str(), folder_.Number(), name_) != 0) {
        Fail("rename");
        unlinkat(folder_.Number(), folder_.draftName_.c_str(), 0);
        return false;
    }
    fsync(folder_.Number());
    return true;
}

void RescueFile::Fail(const char* step) noexcept
{
    const int error = errno;
    failed_ = true;
    const char* reason = strerrordesc_np(error);
    SayOnStandardError({"Jarv: the rescue could not ", step, " ", folder_.Path(), name_, ": ",
                        reason ? reason : "unknown error", "\n"});
}

} // namespace jarv
