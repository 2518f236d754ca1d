/*
 * Works out whether a line starts inside a block comment from what the lines above it leave
 * behind. Answers are cached from the top down and extended on demand. Whoever changes a line's
 * effect must call ForgetAfter, or later answers come from stale entries.
 */
#include "text/store/state/CommentState.h"

#include "text/store/state/LineList.h"

namespace jarv {
namespace {

constexpr std::size_t LongestDelimiter = 2;

bool IsAt(std::string_view text, std::size_t offset, std::string_view delimiter)
{
    // An empty delimiter must not match, or Scan would advance by nothing and never finish.
    return !delimiter.empty() && text[offset] == delimiter.front() &&
           text.substr(offset).starts_with(delimiter);
}

} // namespace

void CommentState::SetDelimiters(std::string_view start, std::string_view end)
{
    start_ = start.substr(0, LongestDelimiter);
    end_ = end.substr(0, LongestDelimiter);
    ForgetAfter(LineNumber{0});
}

void CommentState::ForgetAfter(LineNumber line)
{
    // The line's own entry stays, since it depends only on the lines above. This only ever shrinks
    // the cache.
    if (line < static_cast<int>(startsInComment_.size()))
        startsInComment_.resize(line.Value() + 1);
}

std::optional<CharIndex> CommentState::PrefixEnd(const LineList& lines, LineNumber line) const
{
    if (start_.empty() || line < 0 || line > lines.Count() || !StartsInComment(lines, line))
        return std::nullopt;
    // The virtual line below the last has no text, so its prefix ends at 0.
    const std::string_view text = line < lines.Count() ? lines[line].Text() : "";
    return CharIndex{static_cast<int>(Scan(text).hasEnd ? text.find(end_) + end_.size() : text.size())};
}

CommentState::Findings CommentState::Scan(std::string_view text) const
{
    Findings findings;
    for (std::size_t offset = 0; offset < text.size();) {
        if (IsAt(text, offset, start_)) {
            // An earlier hasEnd survives, so PrefixEnd still finds the end on a line that closes
            // one comment and opens another.
            findings.effect = Effect::Opens;
            offset += start_.size();
        } else if (IsAt(text, offset, end_)) {
            findings = {Effect::Closes, true};
            offset += end_.size();
        } else {
            ++offset;
        }
    }
    return findings;
}

bool CommentState::StartsInComment(const LineList& lines, LineNumber line) const
{
    for (LineNumber known{static_cast<int>(startsInComment_.size()) - 1}; known < line; ++known) {
        const Effect effect = EffectOf(lines[known].Text());
        startsInComment_.push_back(effect == Effect::None ? startsInComment_.back()
                                                          : effect == Effect::Opens);
    }
    return startsInComment_[line.Value()];
}

} // namespace jarv
