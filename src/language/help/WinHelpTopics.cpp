/*
 * Finds the topics of a keyword and gives their plain text. The constructor of TopicFile joins the
 * blocks into one run of bytes, walks the chain of records through it and loads the phrases;
 * TopicAt then gathers the records between two headers. Records are views into the joined bytes,
 * so the blocks must be complete before the records are read, and those bytes must stay in place
 * afterwards. ReadTopics takes the offsets to look for from the internal file "|KWDATA".
 */
#include "language/help/WinHelpTopics.h"

#include "language/help/WinHelpPacking.h"
#include "language/help/WinHelpText.h"
#include "text/files/Bytes.h"

#include <algorithm>

namespace jarv {
namespace {

constexpr unsigned PackedInLargeBlocks = 4;
constexpr unsigned PackedInSmallBlocks = 8;
constexpr std::size_t BlockHeaderSize = 12;
constexpr std::size_t RecordHeaderSize = 21;
/// The positions and the character offsets that each block has to itself.
constexpr std::size_t PositionsPerBlock = 0x4000;
constexpr std::size_t OffsetsPerBlock = 0x8000;
constexpr std::size_t LongestTopic = 1 << 20;
constexpr int MostTopics = 20;

struct Record {
    TopicRecord kind;
    /// What keywords know the record by.
    std::size_t offset;
    std::string_view format;
    std::string_view strings;
    /// More than there are when phrases have been taken out.
    std::size_t stringBytes;
};

/// The internal file "|TOPIC": a chain of records that runs through its blocks.
class TopicFile {
public:
    explicit TopicFile(const WinHelpFile& file) : isOld_(file.IsVersion30())
    {
        // Flag 4 means packed blocks of 4096 bytes, flag 8 packed ones of 2048. With neither, the
        // blocks are plain and have 4096. Version 3.0 has plain blocks of 2048 whatever the flags
        // say.
        const bool packed = !isOld_ && file.Flags() & (PackedInLargeBlocks | PackedInSmallBlocks);
        blockSize_ = isOld_ || file.Flags() & PackedInSmallBlocks ? 2048 : 4096;
        ReadBlocks(file.InternalFile("TOPIC").value_or(""), packed);
        ReadRecords();
        // The table may be missing. Records that need no phrases can still be read then.
        if (const auto table = file.InternalFile("Phrases"))
            phrases_ = ReadPhrases(*table, !isOld_);
    }

    std::optional<WinHelpTopic> TopicAt(std::size_t offset) const
    {
        // Searches from the back for the last header at or before the offset, since an offset may
        // point into the middle of a topic.
        const auto header = std::find_if(records_.rbegin(), records_.rend(), [&](const Record& record) {
            return record.kind == TopicRecord::Header && record.offset <= offset;
        });
        const auto title = header == records_.rend() ? std::nullopt : Strings(*header);
        if (!title)
            return std::nullopt;

        WinHelpTopic topic{title->substr(0, title->find('\0'))};
        // The base of a reverse iterator is the element behind it, so this starts at the first
        // record after the header.
        for (auto record = header.base(); record != records_.end() && record->kind != TopicRecord::Header;
             ++record) {
            const auto strings = Strings(*record);
            const auto text =
                strings ? PlainRecordText(record->kind, record->format, *strings) : std::nullopt;
            // One record that cannot be read drops the whole topic, so a text with gaps is never
            // given.
            if (!text || topic.text.size() > LongestTopic)
                return std::nullopt;
            topic.text += *text;
        }
        return topic.text.empty() ? std::nullopt : std::optional(topic);
    }

private:
    void ReadBlocks(std::string_view file, bool packed)
    {
        // The last block may be shorter. The condition leaves at least one byte behind its header.
        for (std::size_t start = 0; start + BlockHeaderSize < file.size(); start += blockSize_) {
            const std::string_view block = file.substr(start, blockSize_).substr(BlockHeaderSize);
            const auto bytes = packed ? Unpack(block, PositionsPerBlock) : std::string(block);
            // The blocks before a damaged one stay in use.
            if (!bytes)
                return;
            // Unpacked blocks differ in length, so a block's start cannot be calculated and is
            // noted here.
            blockStarts_.push_back(bytes_.size());
            bytes_ += *bytes;
        }
    }

    /// As far as they are sound. Each must lie behind the one before it, so the chain cannot be a circle.
    void ReadRecords()
    {
        const std::size_t span = isOld_ ? blockSize_ : PositionsPerBlock;
        ByteReader reader(bytes_);
        std::size_t offset = 0;
        // Positions count the first block's header, so the chain starts at 12. With a span of
        // 0x4000, position 0x400C is the first byte of block 1.
        for (std::size_t position = BlockHeaderSize;;) {
            const std::size_t block = (position - BlockHeaderSize) / span;
            const std::size_t inBlock = (position - BlockHeaderSize) % span;
            // A link past the last block ends the chain. One below 12 does too, because the
            // subtraction wraps to a huge number.
            if (block >= blockStarts_.size() || blockStarts_[block] + inBlock < reader.Offset())
                return;
            reader.Seek(blockStarts_[block] + inBlock);
            // Later files count characters, and each block starts again at a multiple of 0x8000:
            // after a count of 500 in block 0, the first record of block 1 has offset 0x8000.
            // Version 3.0 uses the position itself.
            offset = isOld_ ? position : std::max(offset, block * OffsetsPerBlock);
            const std::size_t next = ReadRecord(reader, offset);
            // Must come before records_.back(), as a record that failed was not stored.
            if (!reader.Ok())
                return;
            offset += CountedLength(records_.back().kind, records_.back().format);
            // Version 3.0 links by distance from this record, later files by position.
            position = isOld_ ? position + next : next;
        }
    }

    /// Gives its link to the next record.
    std::size_t ReadRecord(ByteReader& reader, std::size_t offset)
    {
        const std::size_t size = reader.U32();
        const std::size_t stringBytes = reader.U32();
        reader.U32();
        const std::size_t next = reader.U32();
        const std::size_t formatEnd = reader.U32();
        const auto kind = static_cast<TopicRecord>(reader.U8());
        // Five 32-bit numbers and a byte make the 21 bytes of the header, which formatEnd
        // includes. A smaller formatEnd, or a size below it, would make a length wrap; the failed
        // reader keeps such a record out.
        if (formatEnd < RecordHeaderSize || size < formatEnd)
            reader.Fail();
        // Braces keep the order of the two reads: the format lies before the strings.
        const Record record{kind, offset, reader.Bytes(formatEnd - RecordHeaderSize),
                            reader.Bytes(size - formatEnd), stringBytes};
        if (reader.Ok())
            records_.push_back(record);
        return next;
    }

    std::optional<std::string> Strings(const Record& record) const
    {
        // A record that counts 100 bytes but stores 60 has had phrases taken out; one that stores
        // them all is used as it is.
        if (record.stringBytes <= record.strings.size())
            return std::string(record.strings);
        if (!phrases_ || record.stringBytes > LongestTopic)
            return std::nullopt;
        return ExpandPhrases(record.strings, *phrases_, record.stringBytes);
    }

    bool isOld_;
    std::size_t blockSize_ = 0;
    std::string bytes_;
    std::vector<std::size_t> blockStarts_;
    std::vector<Record> records_;
    std::optional<std::vector<std::string>> phrases_;
};

} // namespace

std::vector<WinHelpTopic> ReadTopics(const WinHelpFile& file, const WinHelpFile::Keyword& keyword)
{
    const TopicFile topicFile(file);
    ByteReader offsets(file.InternalFile("KWDATA").value_or(""));
    offsets.Seek(keyword.topicList);

    std::vector<WinHelpTopic> topics;
    // The offsets lie one after another as 32-bit numbers. At most 20 of them are followed.
    for (int left = std::min(keyword.topicCount, MostTopics); left > 0; --left) {
        const auto topic = topicFile.TopicAt(offsets.U32());
        // Neighbouring offsets can lie in the same topic, and TopicAt gives the whole topic for
        // each, so a text equal to the last one is left out.
        if (topic && offsets.Ok() && (topics.empty() || topics.back().text != topic->text))
            topics.push_back(*topic);
    }
    return topics;
}

} // namespace jarv
