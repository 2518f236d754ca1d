#include "kit/system/RescueFile.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jarv {
namespace {

constexpr const char* DraftName = ".Rescue.part";
constexpr int Flags = O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC;

char buffer[64 * 1024];
std::size_t buffered = 0;
bool bufferTaken = false;

void WriteAll(int file, std::string_view bytes, std::string_view* rest) noexcept
{
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    *rest = bytes;
}

} // namespace

void SayOnStandardError(std::initializer_list<std::string_view> parts) noexcept
{
    std::string_view rest;
    for (const std::string_view part : parts)
        WriteAll(STDERR_FILENO, part, &rest);
}

RescueFolder::RescueFolder(std::string path)
    : path_(std::move(path)), number_(open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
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
    file_ = openat(folder_.Number(), kind_ == Kind::Whole ? DraftName : name_, Flags, 0600);
    // A file that was there keeps its permissions, which may be wider.
    if (file_ < 0 || fchmod(file_, 0600) != 0)
        Fail("open");
}

RescueFile::~RescueFile()
{
    if (file_ >= 0)
        close(file_);
    if (kind_ == Kind::Whole && file_ >= 0)
        unlinkat(folder_.Number(), DraftName, 0);
    if (ownsBuffer_)
        bufferTaken = false;
}

void RescueFile::Write(std::string_view bytes) noexcept
{
    if (failed_)
        return;
    if (kind_ == Kind::AsItGoes) {
        std::string_view rest;
        WriteAll(file_, bytes, &rest);
        if (!rest.empty())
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
    std::string_view rest;
    WriteAll(file_, {buffer, buffered}, &rest);
    buffered = 0;
    if (!rest.empty())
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
        file_ = -1;
        Fail("close");
        unlinkat(folder_.Number(), DraftName, 0);
        return false;
    }
    if (kind_ == Kind::Whole && renameat(folder_.Number(), DraftName, folder_.Number(), name_) != 0) {
        Fail("rename");
        unlinkat(folder_.Number(), DraftName, 0);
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
