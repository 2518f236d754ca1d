/*
 * Wraps the system calls on one file number, which a single object owns at a time: a move leaves
 * -1 behind, and failures come back as results, not exceptions.
 */
#include "kit/system/Descriptor.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jarv {

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept
{
    // The file held until now goes to the other object, whose destructor closes it.
    std::swap(number_, other.number_);
    return *this;
}

Descriptor Descriptor::Open(const std::string& path, int flags, unsigned permissions)
{
    return Descriptor(open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, permissions));
}

bool Descriptor::IsFileAt(const std::string& path) const
{
    struct stat named {};
    struct stat opened {};
    // Inode numbers are unique only within a device, so both must match.
    return lstat(path.c_str(), &named) == 0 && fstat(number_, &opened) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

Descriptor Descriptor::Duplicate() const
{
    return Descriptor(fcntl(number_, F_DUPFD_CLOEXEC, 0));
}

bool Descriptor::Rewind() const
{
    return lseek(number_, 0, SEEK_SET) == 0;
}

std::optional<std::size_t> Descriptor::Read(std::span<char> buffer) const
{
    std::size_t total = 0;
    // With room for 10 bytes, reads of 4 and then 0 return 4.
    while (total < buffer.size()) {
        const ssize_t count = read(number_, buffer.data() + total, buffer.size() - total);
        if (count == 0)
            break;
        if (count > 0)
            total += count;
        else if (errno != EINTR)
            return std::nullopt;
    }
    return total;
}

bool Descriptor::Write(std::string_view bytes) const
{
    while (!bytes.empty()) {
        const ssize_t count = write(number_, bytes.data(), bytes.size());
        // A count of 0 fails, since retrying might never end.
        if (count > 0)
            bytes.remove_prefix(count);
        else if (count == 0 || errno != EINTR)
            return false;
    }
    return true;
}

bool Descriptor::Close()
{
    // The number is given up even when closing fails, so a second call returns false and cannot
    // close a reused number.
    return IsOpen() && close(std::exchange(number_, -1)) == 0;
}

} // namespace jarv
