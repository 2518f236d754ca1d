#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace jarv {

/// Owns an open file of the system's. Transfers go on after an interruption until they are complete.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    ~Descriptor() { Close(); }

    /// The flags are those of open(2). No child process inherits the file.
    static Descriptor Open(const std::string& path, int flags, unsigned permissions = 0);

    bool IsOpen() const { return number_ >= 0; }
    int Number() const { return number_; }
    /// Whether the name is still this file, which another may have removed or replaced meanwhile, with a link
    /// to it too.
    bool IsFileAt(const std::string& path) const;
    /// Another number for the same open file, which shares its offset and its locks.
    Descriptor Duplicate() const;
    /// Back to the start, to be read again from there.
    bool Rewind() const;

    /// The number of bytes read, which is short only at the end; nothing after an error.
    std::optional<std::size_t> Read(std::span<char> buffer) const;
    [[nodiscard]] bool Write(std::string_view bytes) const;

    /// Some file systems report a failed write only here.
    bool Close();

private:
    int number_;
};

} // namespace jarv
