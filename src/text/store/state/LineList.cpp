/*
 * Keeps a document's lines in one array with a gap of free places, from freeStart_ up to freeEnd_.
 * An insertion first makes sure that the gap is wide enough, then moves it to the line and fills
 * it from the front; a removal moves it there and widens it over the lines that go. Loaded text
 * lies in blocks that the lines point into, and a line gets a string of its own when it is first
 * edited.
 */
#include "text/store/state/LineList.h"

#include <algorithm>
#include <utility>

namespace jarv {
namespace {

constexpr std::size_t BlockSize = 256 * 1024;

} // namespace

std::string& StoredLine::TextForEdit()
{
    if (!edited_)
        edited_ = std::make_unique<std::string>(loaded_);
    return *edited_;
}

void StoredLine::Truncate(std::size_t length) noexcept
{
    // A length beyond the end changes nothing: without the min, resize would pad the string and
    // might need memory. A loaded line only gets a shorter view of its block.
    if (edited_)
        edited_->resize(std::min(length, edited_->size()));
    else
        loaded_ = loaded_.substr(0, length);
}

const StoredLine& LineList::operator[](LineNumber line) const
{
    const auto index = static_cast<std::size_t>(line.Value());
    return places_[index < freeStart_ ? index : index + FreePlaces()];
}

StoredLine& LineList::operator[](LineNumber line)
{
    return const_cast<StoredLine&>(std::as_const(*this)[line]);
}

void LineList::Reserve(std::size_t count)
{
    const auto lines = static_cast<std::size_t>(Count());
    if (count > lines)
        MakeRoom(count - lines);
}

void LineList::Append(std::string_view text)
{
    MakeRoom(1);
    const std::string_view kept = Keep(text);
    MoveFreePlacesTo(LineNumber{Count()});
    // Sets loaded_ alone, which relies on a free place having no edited_, as Text() would prefer
    // that one. MakeRoom and Keep, which may run out of memory, have come before, so a failure
    // adds no line.
    places_[freeStart_++].loaded_ = kept;
}

void LineList::Insert(LineNumber at, std::vector<StoredLine>& lines)
{
    MakeRoom(lines.size());
    MoveFreePlacesTo(at);
    std::ranges::move(lines, places_.begin() + static_cast<std::ptrdiff_t>(freeStart_));
    freeStart_ += lines.size();
    lines.clear();
}

void LineList::Remove(LineNumber first, int count, std::vector<StoredLine>& to)
{
    // The only step here that may fail, so it comes before any line is moved.
    to.reserve(to.size() + count);
    MoveFreePlacesTo(first);
    const auto from = places_.begin() + static_cast<std::ptrdiff_t>(freeEnd_);
    to.insert(to.end(), std::make_move_iterator(from), std::make_move_iterator(from + count));
    freeEnd_ += count;
}

void LineList::RemoveLast() noexcept
{
    // The list must not be empty.
    MoveFreePlacesTo(LineNumber{Count() - 1});
    StoredLine& last = places_[freeEnd_++];
    // Lets go of the string without freeing it, so that the assignment below finds nothing to
    // free.
    if (keepMemory_)
        (void)last.edited_.release();
    last = {};
}

void LineList::BackToLoaded(LineNumber line) noexcept
{
    StoredLine& stored = (*this)[line];
    if (keepMemory_)
        (void)stored.edited_.release();
    stored.edited_.reset();
}

void LineList::MoveFreePlacesTo(LineNumber line) noexcept
{
    const auto at = static_cast<std::size_t>(line.Value());
    const auto begin = places_.begin();
    if (at < freeStart_) {
        std::move_backward(begin + at, begin + freeStart_, begin + freeEnd_);
        freeEnd_ -= freeStart_ - at;
        freeStart_ = at;
    } else if (at > freeStart_) {
        const std::size_t moved = at - freeStart_;
        std::move(begin + freeEnd_, begin + freeEnd_ + moved, begin + freeStart_);
        freeStart_ += moved;
        freeEnd_ += moved;
    }
}

/// Grows as a vector would grow itself.
void LineList::MakeRoom(std::size_t count)
{
    if (FreePlaces() >= count)
        return;
    // With 8 places, 2 of them free, a count of 5 needs 11 places and gets 16, while a count of 20
    // gets 26. The memory is taken before a line moves, so a failure leaves the list as it was.
    std::vector<StoredLine> grown(std::max(places_.size() - FreePlaces() + count, 2 * places_.size()));
    const std::size_t after = places_.size() - freeEnd_;
    std::move(places_.begin(), places_.begin() + freeStart_, grown.begin());
    // The lines after the gap go to the end of the new array, so all the new places widen the gap
    // and freeStart_ stays right.
    std::move(places_.end() - after, places_.end(), grown.end() - after);
    freeEnd_ = grown.size() - after;
    places_.swap(grown);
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
