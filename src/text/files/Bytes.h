#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace jarv {

/// Reads little-endian fields out of bytes from a file. A read past the end gives zero or nothing, and
/// leaves the reader failed for good, so a caller can read a whole record and ask once.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    std::uint8_t U8();
    std::uint16_t U16();
    std::int16_t I16();
    std::uint32_t U32();
    std::string_view Bytes(std::size_t count);
    /// A field of fixed width: the text up to its first NUL. One without a NUL leaves the reader failed.
    std::string Field(std::size_t width);
    /// The text up to the next NUL, which is passed.
    std::string_view Terminated();

    void Seek(std::size_t offset);
    std::size_t Offset() const { return offset_; }
    std::size_t Remaining() const { return bytes_.size() - offset_; }
    bool AtEnd() const { return Remaining() == 0; }

    /// For a caller that finds a value out of range.
    void Fail() { failed_ = true; }
    bool Ok() const { return !failed_; }

private:
    std::string_view bytes_;
    std::size_t offset_ = 0;
    bool failed_ = false;
};

/// Gathers little-endian fields. A text too long for its field is never cut: it leaves the writer failed.
class ByteWriter {
public:
    void U8(unsigned value);
    void U16(unsigned value);
    void U32(std::uint32_t value);
    void Bytes(std::string_view bytes);
    /// A field of fixed width, padded with at least one NUL.
    void Field(std::string_view text, std::size_t width);

    const std::string& Content() const { return content_; }
    bool Ok() const { return !failed_; }

private:
    std::string content_;
    bool failed_ = false;
};

} // namespace jarv
