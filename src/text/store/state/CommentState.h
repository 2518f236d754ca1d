#pragma once

#include "text/store/Position.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

class LineList;

/// Which lines start inside a block comment. It counts from the top as far as it is asked, and forgets what
/// follows a change that matters, so it cannot differ from a recount.
class CommentState {
public:
    /// What a line leaves behind: its last delimiter decides, for an end closes every pending start.
    enum class Effect { None, Opens, Closes };

    void SetDelimiters(std::string_view start, std::string_view end);

    Effect EffectOf(std::string_view text) const { return Scan(text).effect; }
    void ForgetAfter(LineNumber line);

    /// For a line that starts inside a comment: the index after the comment's end, or the line's end.
    std::optional<CharIndex> PrefixEnd(const LineList& lines, LineNumber line) const;

private:
    struct Findings {
        Effect effect = Effect::None;
        bool hasEnd = false;
    };

    Findings Scan(std::string_view text) const;
    bool StartsInComment(const LineList& lines, LineNumber line) const;

    std::string start_;
    std::string end_;
    mutable std::vector<bool> startsInComment_{false};
};

} // namespace jarv
