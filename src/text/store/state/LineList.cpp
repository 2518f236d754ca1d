#include "text/store/state/LineList.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace jarv {
namespace {

constexpr std::size_t BlockSize = 256 * 1024;

/// Moves lines from the top of one stack to the other, one by one.
void Pour(std::vector<StoredLine>& from, std::vector<StoredLine>& to, int count)
{
    const auto top = std::make_move_iterator(from.rbegin());
    to.insert(to.end(), top, top + count);
    from.erase(from.end() - count, from.end());
}

/// Room for that many more, grown as the vector would grow itself.
void MakeRoom(std::vector<StoredLine>& lines, std::size_t count)
{
    if (lines.capacity() - lines.size() < count)
        lines.reserve(std::max(lines.size() + count, 2 * lines.capacity()));
}

} // namespace

std::string& StoredLine::TextForEdit()
{
    if (!edited_)
        edited_ = std::make_unique<std::string>(loaded_);
    return *edited_;
}

void StoredLine::Truncate(std::size_t length) noexcept
{
    if (edited_)
        edited_->resize(std::min(length, edited_->size()));
    else
        loaded_ = loaded_.substr(0, length);
}

const StoredLine& LineList::operator[](LineNumber line) const
{
    const auto index = static_cast<std::size_t>(line.Value());
    return index < upper_.size() ? upper_[index] : lower_[Count() - 1 - index];
}

StoredLine& LineList::operator[](LineNumber line)
{
    return const_cast<StoredLine&>(std::as_const(*this)[line]);
}

void LineList::Append(std::string_view text)
{
    MeetAt(LineNumber{Count()});
    StoredLine line;
    line.loaded_ = Keep(text);
    upper_.push_back(std::move(line));
}

void LineList::Insert(LineNumber at, std::vector<StoredLine>& lines)
{
    MeetAt(at);
    MakeRoom(upper_, lines.size());
    upper_.insert(upper_.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
    lines.clear();
}

std::vector<StoredLine> LineList::Remove(LineNumber first, int count)
{
    MeetAt(first);
    std::vector<StoredLine> removed;
    Pour(lower_, removed, count);
    return removed;
}

void LineList::RemoveLast() noexcept
{
    if (lower_.empty())
        upper_.pop_back();
    else
        lower_.erase(lower_.begin());
}

void LineList::MeetAt(LineNumber line)
{
    const int distance = line.Value() - static_cast<int>(upper_.size());
    if (distance > 0)
        Pour(lower_, upper_, distance);
    else if (distance < 0)
        Pour(upper_, lower_, -distance);
}

std::string_view LineList::Keep(std::string_view text)
{
    // A block never grows beyond what was reserved, so what points into it stays good.
    if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < text.size())
        blocks_.emplace_back().reserve(std::max(BlockSize, text.size()));
    std::vector<char>& block = blocks_.back();
    block.insert(block.end(), text.begin(), text.end());
    return {block.data() + block.size() - text.size(), text.size()};
}

} // namespace jarv
