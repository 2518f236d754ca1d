/*
 * Compiles a pattern only when it differs from the last one, then runs it over the text. A search
 * without a match leaves the previous match in place.
 */
#include "text/regex/RegexMatcher.h"

#include "text/regex/RegexProgram.h"

namespace jarv {

RegexMatcher::RegexMatcher(CaseMode mode) : mode_(mode) {}

// Defined here because the unique_ptr needs the complete RegexProgram to delete it.
RegexMatcher::~RegexMatcher() = default;

bool RegexMatcher::Match(std::string_view text, std::string_view pattern, int from)
{
    if (pattern != pattern_)
        Compile(pattern);
    const auto match = program_ ? program_->Find(text, from) : std::nullopt;
    if (!match)
        return false;
    matchText_ = text.substr(match->start, match->end - match->start);
    matchOffset_ = match->start;
    return true;
}

void RegexMatcher::Compile(std::string_view pattern)
{
    std::optional<RegexCode> code = RegexCompile(pattern, mode_);
    program_ = code ? std::make_unique<RegexProgram>(std::move(*code)) : nullptr;
    // Kept even after an error, so a faulty pattern is not compiled again at each call.
    pattern_ = pattern;
}

} // namespace jarv
