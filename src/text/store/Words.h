#pragma once

#include "text/store/TextLine.h"

#include <optional>
#include <string>

namespace jarv {

/// What separates words besides blanks and tabs, and what makes a string.
struct WordRules {
    std::string delimiters;
    char quote = '\0'; ///< NUL in a language without strings.
    char escape = '\0';
};

// A run of delimiters counts as a word for these two.
CharIndex NextWordStart(TextLine line, CharIndex from, const WordRules& rules);
CharIndex PreviousWordStart(TextLine line, CharIndex from, const WordRules& rules);

/// The inside of the quoted string that holds the index, else the word there.
std::optional<IndexRange> WordAt(TextLine line, CharIndex index, const WordRules& rules);

/// Where word wrap breaks the line, for a cursor that has just passed a character.
CharIndex WrapIndex(TextLine line, CharIndex cursor, int limit);

} // namespace jarv
