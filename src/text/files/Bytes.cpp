/*
 * Converts between file bytes and little-endian numbers or NUL-padded text. The reader's methods
 * take their bytes through Bytes, which alone checks the bounds and moves on.
 */
#include "text/files/Bytes.h"

namespace jarv {
namespace {

std::uint32_t LittleEndian(std::string_view bytes)
{
    std::uint32_t value = 0;
    // Goes from the last byte to the first: 34 12 gives 0x12, then 0x1234. No bytes give 0, which
    // is what a failed read returns.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        value = value << 8 | static_cast<unsigned char>(*byte);
    return value;
}

} // namespace

std::uint8_t ByteReader::U8()
{
    return static_cast<std::uint8_t>(LittleEndian(Bytes(1)));
}

std::uint16_t ByteReader::U16()
{
    return static_cast<std::uint16_t>(LittleEndian(Bytes(2)));
}

std::int16_t ByteReader::I16()
{
    return static_cast<std::int16_t>(U16());
}

std::uint32_t ByteReader::U32()
{
    return LittleEndian(Bytes(4));
}

std::string_view ByteReader::Bytes(std::size_t count)
{
    // Compared with what remains, since offset_ + count could overflow for a huge count.
    if (count > Remaining()) {
        // A loop that reads records until the end must get there.
        offset_ = bytes_.size();
        Fail();
        return {};
    }
    offset_ += count;
    return bytes_.substr(offset_ - count, count);
}

std::string ByteReader::Field(std::size_t width)
{
    const std::string_view field = Bytes(width);
    const std::size_t end = field.find('\0');
    if (end == field.npos)
        Fail();
    return std::string(field.substr(0, end));
}

std::string_view ByteReader::Terminated()
{
    // Without a NUL, find gives npos, which exceeds what remains, so Bytes fails.
    const std::string_view text = Bytes(bytes_.substr(offset_).find('\0'));
    U8();
    return text;
}

void ByteReader::Seek(std::size_t offset)
{
    offset_ = 0;
    // Skipping from the start checks the offset; the end itself is allowed.
    Bytes(offset);
}

void ByteWriter::U8(unsigned value)
{
    content_ += static_cast<char>(value);
}

void ByteWriter::U16(unsigned value)
{
    U8(value);
    U8(value >> 8);
}

void ByteWriter::U32(std::uint32_t value)
{
    U16(value);
    U16(value >> 16);
}

void ByteWriter::Bytes(std::string_view bytes)
{
    content_ += bytes;
}

void ByteWriter::Field(std::string_view text, std::size_t width)
{
    // A width of 15 takes 14 characters at most, leaving room for the NUL.
    if (text.size() >= width) {
        failed_ = true;
        return;
    }
    content_.append(text).append(width - text.size(), '\0');
}

} // namespace jarv
