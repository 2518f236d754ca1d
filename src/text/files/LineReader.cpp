/*
 * Hands out a file's lines as views into a block that is refilled as needed. ReadLine first sees
 * to it that a longest line and its end lie in the block, calling NextBlock until they do or the
 * file ends. Unread data runs from position_ to dataEnd_. A view holds until the next ReadLine,
 * which may move the block's content.
 */
#include "text/files/LineReader.h"

#include <algorithm>

namespace jarv {
namespace {

constexpr std::size_t BlockSize = 64 * 1024;
constexpr std::size_t LongestLineEnd = 2;
constexpr char CtrlZ = '\x1A';

struct LineExtent {
    std::size_t length;
    std::size_t lengthWithEnd;
};

/// The first line of a text, which is all of it when there is no line end.
LineExtent FirstLine(std::string_view text, LineEnds lineEnds)
{
    for (std::size_t feed = text.find('\n'); feed != text.npos; feed = text.find('\n', feed + 1)) {
        if (feed > 0 && text[feed - 1] == '\r')
            return {feed - 1, feed + 1};
        // In other modes a lone LF is part of the line: "a\nb\r\n" has length 3, or 5 with its
        // end. In Unix mode its first line is "a".
        if (lineEnds == LineEnds::Unix)
            return {feed, feed + 1};
    }
    return {text.size(), text.size()};
}

} // namespace

LineReader::LineReader(const std::string& path, LineEnds lineEnds) : LineReader(InputFile(path), lineEnds) {}

LineReader::LineReader(InputFile file, LineEnds lineEnds) : file_(std::move(file)), lineEnds_(lineEnds) {}

std::optional<std::string_view> LineReader::ReadLine(int maximum)
{
    const auto longest = static_cast<std::size_t>(maximum);
    const std::size_t wanted = longest + LongestLineEnd;
    while (!lastBlock_ && dataEnd_ - position_ < wanted)
        NextBlock();
    if (failed_ || position_ == dataEnd_)
        return std::nullopt;

    const std::string_view ahead(block_.data() + position_, std::min(dataEnd_ - position_, wanted));
    LineExtent line = FirstLine(ahead, lineEnds_);
    // An overlong line is cut, not shortened: with a maximum of 4, "abcdef" comes as "abcd" and
    // then "ef".
    if (line.length > longest)
        line = {longest, longest};
    lineEnd_ = position_ + line.length;
    position_ += line.lengthWithEnd;
    return ahead.substr(0, line.length);
}

void LineReader::StepBack(int count)
{
    // Counts from the end of the last line's text, so its last characters and its line end are
    // read again. The count must not exceed that line's length.
    position_ = lineEnd_ - count;
}

/// Keeps what is unread, and reads more behind it.
void LineReader::NextBlock()
{
    const std::size_t kept = dataEnd_ - position_;
    if (position_ > 0)
        std::copy_n(block_.begin() + position_, kept, block_.begin());
    block_.resize(std::max(block_.size(), kept + BlockSize));

    const std::optional<std::size_t> count = file_.Read({block_.data() + kept, BlockSize});
    failed_ = !count;
    // A failed read also differs from BlockSize, which ends the loop in ReadLine.
    lastBlock_ = count != BlockSize;
    position_ = 0;
    dataEnd_ = kept + count.value_or(0);

    const std::string_view data(block_.data(), dataEnd_);
    if (data.find('\0', kept) != data.npos) {
        std::replace(block_.begin() + kept, block_.begin() + dataEnd_, '\0', ' ');
        hadNuls_ = true;
    }
    if (const std::size_t offset = data.find(CtrlZ, kept); offset != data.npos)
        StopAtCtrlZ(offset);
}

void LineReader::StopAtCtrlZ(std::size_t offset)
{
    std::string rest(block_.begin() + offset + 1, block_.begin() + dataEnd_);
    // One byte more than a line end, so that "\r\n" after the Ctrl-Z can be told from "\r\nx",
    // even where the block stopped at the Ctrl-Z.
    char more[LongestLineEnd + 1];
    const std::optional<std::size_t> count = file_.Read(more);
    rest.append(more, count.value_or(0));

    failed_ = !count;
    droppedText_ = !rest.empty() && rest != "\n" && rest != "\r\n";
    // The Ctrl-Z itself stays, as the last character of the data.
    dataEnd_ = offset + 1;
    lastBlock_ = true;
}

} // namespace jarv
