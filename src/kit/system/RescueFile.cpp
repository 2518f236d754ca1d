#include "kit/system/RescueFile.h"

#include "kit/system/OwnFile.h"
#include "kit/system/OwnFolder.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jarv {
namespace {

constexpr int DraftFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
/// How long a rescue waits for the start of another instance that tidies the folder.
constexpr int SecondsToWaitForOthers = 5;
/// Room for a number after a name that is taken.
constexpr std::size_t NumberRoom = 8;
/// The longest name that a rescued file is given, before its number.
constexpr std::size_t LongestName = 255 - NumberRoom;

/// Kept from the start for a rescue that finds no descriptor left for its file.
int spareDescriptor = -1;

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

int OpenDraft(int folder, const char* name) noexcept
{
    const int file = openat(folder, name, DraftFlags, 0600);
    if (file >= 0 || (errno != EMFILE && errno != ENFILE) || spareDescriptor < 0)
        return file;
    close(std::exchange(spareDescriptor, -1));
    return openat(folder, name, DraftFlags, 0600);
}

/// The folder's own names, which the start reads or removes, are never a rescued document's.
bool IsKeptName(std::string_view name) noexcept
{
    return name == RescueListName ||
           (name.starts_with(RescueDraftPrefix) && name.ends_with(RescueDraftSuffix));
}

/// Where a name is too long for a number after it, it is cut short before a character, not inside one.
std::string_view Shortened(std::string_view name) noexcept
{
    if (name.size() <= LongestName)
        return name;
    std::size_t size = LongestName;
    while (size > 0 && (static_cast<unsigned char>(name[size]) & 0xC0) == 0x80)
        --size;
    return name.substr(0, size);
}

/// A byte that would end a line of the list, or move what follows, is not written as it stands.
char Listable(char byte) noexcept
{
    const auto code = static_cast<unsigned char>(byte);
    return code < 0x20 || code == 0x7f ? '?' : byte;
}

} // namespace

void SayOnStandardError(std::initializer_list<std::string_view> parts) noexcept
{
    // A name may hold what a terminal takes for its commands.
    const auto isControl = [](char byte) { return byte != '\n' && byte != '\t' && Listable(byte) != byte; };
    for (std::string_view part : parts) {
        while (!part.empty()) {
            const std::size_t plain = std::find_if(part.begin(), part.end(), isControl) - part.begin();
            (void)WriteAll(STDERR_FILENO, part.substr(0, plain));
            if (plain < part.size())
                (void)WriteAll(STDERR_FILENO, "?");
            part.remove_prefix(std::min(plain + 1, part.size()));
        }
    }
}

std::string RescueDraftName()
{
    return std::string(RescueDraftPrefix) + std::to_string(getpid()) + std::string(RescueDraftSuffix);
}

std::string_view ReasonOf(int error) noexcept
{
    const char* reason = strerrordesc_np(error);
    return reason ? reason : "unknown error";
}

RescueFolder::RescueFolder(std::string base, std::vector<std::string> below)
    : base_(std::move(base)), below_(std::move(below)), draftName_(RescueDraftName())
{
    while (base_.size() > 1 && base_.ends_with('/'))
        base_.pop_back();
    path_ = base_;
    for (const std::string& name : below_)
        path_ += '/' + name;
    path_ += '/';
    // The folders on the way to a base that is not there are the user's, like the base itself.
    if (mkdir(base_.c_str(), S_IRWXU) != 0 && errno == ENOENT) {
        for (std::size_t slash = base_.find('/', 1); slash != std::string::npos;
             slash = base_.find('/', slash + 1))
            mkdir(base_.substr(0, slash).c_str(), S_IRWXU);
        mkdir(base_.c_str(), S_IRWXU);
    }
    std::string folder = base_;
    for (auto name = below_.begin(); name != below_.end() && MakeOwnFolder(folder += '/' + *name);)
        ++name;
    reserve_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (spareDescriptor < 0)
        spareDescriptor = open("/", O_PATH | O_CLOEXEC);
}

RescueFolder::~RescueFolder()
{
    for (const int folder : {reserve_, number_}) {
        if (folder >= 0)
            close(folder);
    }
}

bool RescueFolder::Open() noexcept
{
    if (number_ >= 0 || error_ != 0)
        return number_ >= 0;
    int folder = open(base_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (auto name = below_.begin(); folder >= 0 && name != below_.end(); ++name) {
        const int next = OpenOwnFolderAt(folder, name->c_str());
        const int error = errno;
        close(folder);
        folder = next;
        errno = error;
    }
    if (folder < 0 && (errno == EMFILE || errno == ENFILE))
        folder = std::exchange(reserve_, -1);
    if (folder < 0) {
        error_ = errno;
        return false;
    }
    number_ = folder;
    timespec pause{.tv_sec = 0, .tv_nsec = 10'000'000};
    for (int waited = 0; waited < SecondsToWaitForOthers * 100; ++waited) {
        if (flock(number_, LOCK_SH | LOCK_NB) == 0 || errno != EWOULDBLOCK)
            break;
        nanosleep(&pause, nullptr);
    }
    return true;
}

bool RescueFolder::AddToList(std::initializer_list<std::string_view> parts) noexcept
{
    char line[12 * 1024];
    std::size_t length = 0;
    for (std::string_view part : parts) {
        for (const char byte : part.substr(0, sizeof line - 1 - length))
            line[length++] = Listable(byte);
    }
    line[length++] = '\n';
    const int list = OpenOwnFileAt(number_, RescueListName.data(), O_WRONLY | O_CREAT | O_APPEND);
    struct stat before {};
    bool added = list >= 0 && fstat(list, &before) == 0;
    if (added) {
        const ssize_t written = write(list, line, length);
        added = written == static_cast<ssize_t>(length) && fsync(list) == 0;
        // A line cut short by a full disk would run into the next, unless another instance has added since.
        struct stat after {};
        if (!added && written > 0 && fstat(list, &after) == 0 && after.st_size == before.st_size + written)
            (void)ftruncate(list, before.st_size);
    }
    if (list >= 0 && close(list) != 0)
        added = false;
    return added;
}

RescueFile::RescueFile(const RescueFolder& folder, std::string_view name) noexcept
    : folder_(folder), wanted_(Shortened(name))
{
    if (std::exchange(bufferTaken, true)) {
        errno = EBUSY;
        Fail("open");
        return;
    }
    ownsBuffer_ = true;
    buffered = 0;
    // A draft of this instance's is what a rescue cut short left, before this one.
    unlinkat(folder_.number_, folder_.draftName_.c_str(), 0);
    file_ = OpenDraft(folder_.number_, folder_.draftName_.c_str());
    if (file_ < 0)
        Fail("open");
}

RescueFile::~RescueFile()
{
    if (file_ >= 0) {
        close(file_);
        unlinkat(folder_.number_, folder_.draftName_.c_str(), 0);
    }
    if (ownsBuffer_)
        bufferTaken = false;
}

void RescueFile::Write(std::string_view bytes) noexcept
{
    while (!bytes.empty() && error_ == 0) {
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
    return written;
}

bool RescueFile::Commit() noexcept
{
    if (error_ != 0 || !Flush())
        return false;
    if (fsync(file_) != 0) {
        Fail("fsync");
        return false;
    }
    if (close(std::exchange(file_, -1)) != 0) {
        Fail("close");
        unlinkat(folder_.number_, folder_.draftName_.c_str(), 0);
        return false;
    }
    if (!TakeName()) {
        Fail("name");
        unlinkat(folder_.number_, folder_.draftName_.c_str(), 0);
        return false;
    }
    fsync(folder_.number_);
    return true;
}

bool RescueFile::TakeName() noexcept
{
    std::memcpy(name_, wanted_.data(), wanted_.size());
    for (int number = IsKeptName(wanted_) ? 2 : 1; number < 1'000'000; ++number) {
        char* end = name_ + wanted_.size();
        if (number > 1) {
            *end++ = '.';
            end = std::to_chars(end, name_ + sizeof name_ - 1, number).ptr;
        }
        *end = '\0';
        if (RenameToFreeName(folder_.number_, folder_.draftName_.c_str(), name_))
            return true;
        if (errno != EEXIST)
            return false;
    }
    errno = EEXIST;
    return false;
}

void RescueFile::Fail(const char* step) noexcept
{
    error_ = errno != 0 ? errno : EIO;
    SayOnStandardError(
        {"Jarv: the rescue could not ", step, " ", folder_.Path(), wanted_, ": ", ReasonOf(error_), "\n"});
}

} // namespace jarv
