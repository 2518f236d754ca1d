/*
 * Turns a record of formatting commands and strings into plain text. Two readers move in step: a
 * string up to its NUL, then the command that follows it, until the end of the paragraph. Fields
 * without a use here must still be passed at their exact size, or what follows would be misread. A
 * failure stays with the reader of the commands, so PlainRecordText asks for it once, at the end.
 */
#include "language/help/WinHelpText.h"

#include "text/files/Bytes.h"

#include <bit>

namespace jarv {
namespace {

// The bits that say which fields a paragraph's format has.
constexpr unsigned HasLongField = 0x0001;
constexpr unsigned HasSpaceAbove = 0x0002;
constexpr unsigned HasSpaceBelow = 0x0004;
constexpr unsigned ShortFields = 0x007E;
constexpr unsigned HasBorder = 0x0100;
constexpr unsigned HasTabStops = 0x0200;

constexpr int LastColumn = -1;
constexpr unsigned EndOfParagraph = 0xFF;

// A number is stored doubled. An odd one has as many bytes again.

unsigned SmallNumber(ByteReader& reader)
{
    // The byte 0x0A gives 5. The bytes 0x0B 0x01 make 0x010B, which is 267, and give 133.
    const unsigned low = reader.U8();
    return (low & 1 ? low | reader.U8() << 8 : low) / 2;
}

int SmallSignedNumber(ByteReader& reader)
{
    // Zero lies in the middle of the range: 0x80 gives 0, 0x82 gives 1 and 0x7E gives -1. The
    // longer form is shifted by 0x4000 in the same way.
    const int low = reader.U8();
    return low & 1 ? (low | reader.U8() << 8) / 2 - 0x4000 : low / 2 - 0x40;
}

std::int64_t LargeSignedNumber(ByteReader& reader)
{
    // The same scheme with 16 or 32 bits. It takes 64 bits because the unsigned 32-bit value would
    // not fit into an int before it is halved.
    const std::int64_t low = reader.U16();
    return low & 1 ? (low | std::int64_t{reader.U16()} << 16) / 2 - 0x40000000 : low / 2 - 0x4000;
}

int ReadLengths(TopicRecord kind, ByteReader& format)
{
    // Passes the first length and gives the second, which just text and table records have.
    // PlainRecordText drops the result and calls this to bring the reader to the formatting.
    LargeSignedNumber(format);
    return kind == TopicRecord::Text || kind == TopicRecord::Table ? static_cast<int>(SmallNumber(format))
                                                                   : 0;
}

void SkipColumnWidths(ByteReader& format)
{
    // Each column takes 4 bytes, and an even kind has 2 more in front: 3 columns of kind 0 take 14
    // bytes.
    const std::size_t columns = format.U8();
    const bool hasLeastWidth = format.U8() % 2 == 0;
    format.Bytes((hasLeastWidth ? 2 : 0) + 4 * columns);
}

/// Gives the fields that it had.
unsigned SkipParagraphFormat(ByteReader& format)
{
    constexpr unsigned TabHasKind = 0x4000;
    format.U32();
    const unsigned fields = format.U16();
    if (fields & HasLongField)
        LargeSignedNumber(format);
    // Each of these six bits stands for one number, so counting the bits that are set is enough:
    // 0x0006 means two numbers to pass.
    for (int left = std::popcount(fields & ShortFields); left > 0; --left)
        SmallNumber(format);
    if (fields & HasBorder)
        format.Bytes(3);
    // A tab stop is one number, or two when the first has the bit 0x4000. A negative count passes
    // nothing.
    for (int left = fields & HasTabStops ? SmallSignedNumber(format) : 0; left > 0; --left) {
        if (SmallNumber(format) & TabHasKind)
            SmallNumber(format);
    }
    return fields;
}

void SkipPicture(ByteReader& format)
{
    constexpr unsigned WithHotSpots = 0x22;
    const unsigned kind = format.U8();
    const std::int64_t size = LargeSignedNumber(format);
    // This number stands between the size and the data and is not part of the size.
    if (kind == WithHotSpots)
        SmallNumber(format);
    // A negative size would become a huge one in the cast.
    if (size < 0)
        format.Fail();
    else
        format.Bytes(static_cast<std::size_t>(size));
}

/// Passes the arguments of a command, and gives the text that it stands for.
std::string_view ReadCommand(unsigned command, ByteReader& format)
{
    switch (command) {
    case 0x81: // A line break.
    case 0x82: // The end of a paragraph.
        return "\n";
    case 0x83:
        return "\t";
    case 0x8B: // A blank that does not break.
        return " ";
    case 0x89: // The end of a link.
    case 0x8C: // Keeps the hyphen that follows from breaking.
        break;
    case 0x21: // A field.
    case 0x80: // A font.
        format.U16();
        break;
    case 0x20: // A field.
    case 0xE0:
    case 0xE1:
    case 0xE2:
    case 0xE3:
    case 0xE6:
    case 0xE7: // Links within the file.
        format.U32();
        break;
    case 0xC8:
    case 0xCC: // Macros.
    case 0xEA:
    case 0xEB:
    case 0xEE:
    case 0xEF: // Links to other files.
        // The length comes first, and that many bytes follow it.
        format.Bytes(format.U16());
        break;
    case 0x86:
    case 0x87:
    case 0x88:
        SkipPicture(format);
        break;
    default:
        // The length of an unknown command is not known either, so nothing behind it could be
        // found. The whole record is given up.
        format.Fail();
    }
    return {};
}

std::string ReadParagraph(ByteReader& format, ByteReader& strings)
{
    const unsigned fields = SkipParagraphFormat(format);
    std::string text(fields & HasSpaceAbove ? "\n" : "");
    while (format.Ok()) {
        text += strings.Terminated();
        const unsigned command = format.U8();
        if (command == EndOfParagraph)
            break;
        text += ReadCommand(command, format);
    }
    return fields & HasSpaceBelow ? text + '\n' : text;
}

std::string ReadTableRow(ByteReader& format, ByteReader& strings)
{
    SkipColumnWidths(format);
    std::string row;
    // A column number opens each cell and -1 ends the row. Ok is asked after the number is read,
    // so that a reader that has run out ends the loop.
    while (format.I16() != LastColumn && format.Ok()) {
        format.Bytes(3);
        std::string cell = ReadParagraph(format, strings);
        // Newlines at the edges of a cell would break the row apart, as the cells are joined by
        // tabs.
        cell.erase(0, cell.find_first_not_of('\n'));
        cell.erase(cell.find_last_not_of('\n') + 1);
        row += (row.empty() ? "" : "\t") + cell;
    }
    return row + '\n';
}

} // namespace

int CountedLength(TopicRecord kind, std::string_view format)
{
    // Reads just the lengths, so records can be counted without decoding their text.
    ByteReader reader(format);
    return ReadLengths(kind, reader);
}

std::optional<std::string> PlainRecordText(TopicRecord kind, std::string_view format,
                                           std::string_view strings)
{
    ByteReader commands(format);
    ByteReader texts(strings);
    ReadLengths(kind, commands);
    const std::string text =
        kind == TopicRecord::Table ? ReadTableRow(commands, texts) : ReadParagraph(commands, texts);
    return commands.Ok() ? std::optional(text) : std::nullopt;
}

} // namespace jarv
