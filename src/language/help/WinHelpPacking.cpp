/*
 * Undoes two layers of packing that can lie on top of each other. Unpack resolves references to
 * bytes it has already written, and ExpandPhrases replaces two-byte codes by entries of a phrase
 * table. ReadPhrases builds that table and calls Unpack itself when the words in it are packed.
 */
#include "language/help/WinHelpPacking.h"

#include "text/files/Bytes.h"

namespace jarv {
namespace {

constexpr unsigned LastPhraseLead = 15;

} // namespace

std::optional<std::string> Unpack(std::string_view packed, std::size_t limit)
{
    ByteReader reader(packed);
    std::string bytes;
    // The 1 above the eight flags runs out with them.
    for (unsigned flags = 1; !reader.AtEnd() && bytes.size() < limit;) {
        if (flags == 1) {
            flags = reader.U8() | 0x100;
            continue;
        }
        if (!(flags & 1)) {
            bytes += static_cast<char>(reader.U8());
        } else if (reader.Remaining() < 2) {
            // A single byte left where a reference should stand ends the text without an error.
            break;
        } else {
            // The low twelve bits hold the distance less 1, the top four the length less 3: 0x2004
            // copies 5 bytes from 5 bytes back.
            const unsigned reference = reader.U16();
            const std::size_t distance = (reference & 0xFFF) + 1;
            if (distance > bytes.size())
                return std::nullopt;
            // Goes byte by byte because a reference may run into its own output: distance 1 and
            // length 5 repeat the last byte five times.
            for (unsigned length = (reference >> 12) + 3; length > 0; --length)
                bytes += bytes[bytes.size() - distance];
        }
        flags >>= 1;
    }
    // The last reference can overshoot the limit by up to 17 bytes.
    return bytes.substr(0, limit);
}

std::optional<std::vector<std::string>> ReadPhrases(std::string_view file, bool packed)
{
    ByteReader reader(file);
    // There is one offset more than there are phrases, so that the last phrase has an end too.
    std::vector<std::size_t> offsets(reader.U16() + 1);
    reader.U16();
    const std::size_t size = packed ? reader.U32() : 0;
    for (std::size_t& offset : offsets)
        offset = reader.U16();
    const std::string_view rest = reader.Bytes(reader.Remaining());
    const std::optional<std::string> words = packed ? Unpack(rest, size) : std::string(rest);
    if (!reader.Ok() || !words)
        return std::nullopt;

    std::vector<std::string> phrases;
    for (std::size_t n = 0; n + 1 < offsets.size(); ++n) {
        // Offsets count from a base that the first one gives: 6, 9 and 14 mean 3 bytes at 0 and 5
        // bytes at 3. As they may not fall, the subtractions cannot wrap.
        if (offsets[n + 1] < offsets[n] || offsets[n + 1] - offsets.front() > words->size())
            return std::nullopt;
        phrases.push_back(words->substr(offsets[n] - offsets.front(), offsets[n + 1] - offsets[n]));
    }
    return phrases;
}

std::optional<std::string> ExpandPhrases(std::string_view text, const std::vector<std::string>& phrases,
                                         std::size_t limit)
{
    std::string expanded;
    for (ByteReader reader(text); !reader.AtEnd() && expanded.size() < limit;) {
        const unsigned lead = reader.U8();
        if (lead == 0 || lead > LastPhraseLead) {
            expanded += static_cast<char>(lead);
            continue;
        }
        // Half the code is the phrase, and an odd code adds a blank: lead 1 with byte 5 gives
        // phrase 2 and a blank, lead 2 with byte 6 gives code 262, phrase 131 without one.
        const std::size_t code = (lead - 1) * 256 + reader.U8();
        if (!reader.Ok() || code / 2 >= phrases.size())
            return std::nullopt;
        expanded.append(phrases[code / 2]).append(code % 2, ' ');
    }
    return expanded.substr(0, limit);
}

} // namespace jarv
