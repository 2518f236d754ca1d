#pragma once

#include "text/files/Paths.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace jarv {

class RegexProgram;

/// Matches regular expressions and keeps the last match. The last pattern stays compiled.
class RegexMatcher {
public:
    explicit RegexMatcher(CaseMode mode);
    ~RegexMatcher();

    /// Finds the first match that starts at or after `from`; '^' and the word marks still see the whole text.
    /// A pattern with an error matches nothing.
    bool Match(std::string_view text, std::string_view pattern, int from = 0);

    const std::string& MatchText() const { return matchText_; }
    int MatchOffset() const { return matchOffset_; }
    int MatchLength() const { return static_cast<int>(matchText_.size()); }

private:
    void Compile(std::string_view pattern);

    CaseMode mode_;
    std::optional<std::string> pattern_;
    std::unique_ptr<RegexProgram> program_;
    std::string matchText_;
    int matchOffset_ = 0;
};

} // namespace jarv
