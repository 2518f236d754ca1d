/*
 * Finds word, string and wrap boundaries within a single line and changes nothing. The word
 * searches are built from walks that go on, in either direction, while the character class stays
 * the same. Strings come from pairing quotes from the line's start, and wrapping looks at blanks
 * alone.
 */
#include "text/store/Words.h"

#include "text/services/Ascii.h"

#include <algorithm>

namespace jarv {
namespace {

enum class CharClass { Blank, Delimiter, Word, Outside };

/// Walks over runs of characters of one class.
class WordScanner {
public:
    WordScanner(TextLine line, const WordRules& rules) : line_(line), rules_(rules) {}

    CharClass ClassAt(CharIndex index) const
    {
        // Both ends answer Outside, so callers may ask about the index before 0 or one past the
        // text.
        if (index < 0 || index >= line_.End())
            return CharClass::Outside;
        const char character = line_.CharAt(index);
        if (IsBlank(character))
            return CharClass::Blank;
        // Blanks were dealt with above, so one that is also listed as a delimiter still counts as
        // blank.
        return rules_.delimiters.find(character) != std::string::npos ? CharClass::Delimiter
                                                                      : CharClass::Word;
    }

    CharIndex SkipForward(CharIndex index, CharClass skipped) const
    {
        while (index < line_.End() && ClassAt(index) == skipped)
            ++index;
        return index;
    }

    CharIndex SkipBackward(CharIndex index, CharClass skipped) const
    {
        while (index > 0 && ClassAt(index - 1) == skipped)
            --index;
        return index;
    }

private:
    TextLine line_;
    const WordRules& rules_;
};

/// The first quote from there on that is not escaped, or the end of the text.
CharIndex FindQuote(TextLine line, CharIndex index, const WordRules& rules)
{
    // An escape takes the next character with it. As the last character it carries the index one
    // past the end, hence the clamp below.
    while (index < line.End() && line.CharAt(index) != rules.quote)
        index += line.CharAt(index) == rules.escape ? 2 : 1;
    return std::min(index, line.End());
}

std::optional<IndexRange> StringAt(TextLine line, CharIndex index, const WordRules& rules)
{
    // A quote alone does not tell whether it opens or closes, so pairing starts at 0. With quotes
    // at 2 and 5, index 3 or 4 gives 3 to 5, and the quotes themselves give nothing. An unclosed
    // string runs to the line's end.
    for (CharIndex open = FindQuote(line, CharIndex{0}, rules); open < std::min(index, line.End());) {
        const CharIndex close = FindQuote(line, open + 1, rules);
        if (index < close)
            return IndexRange{open + 1, close};
        open = FindQuote(line, close + 1, rules);
    }
    return std::nullopt;
}

} // namespace

CharIndex NextWordStart(TextLine line, CharIndex from, const WordRules& rules)
{
    const WordScanner scanner{line, rules};
    // From 0 in "ab  cd" the inner walk stops at 2 and the outer one at 4.
    return scanner.SkipForward(scanner.SkipForward(from, scanner.ClassAt(from)), CharClass::Blank);
}

CharIndex PreviousWordStart(TextLine line, CharIndex from, const WordRules& rules)
{
    if (from > line.End())
        return line.End();
    const WordScanner scanner{line, rules};
    const CharIndex wordEnd = scanner.SkipBackward(from, CharClass::Blank);
    // When only blanks came before, wordEnd is 0, the class is Outside and the result stays 0.
    return scanner.SkipBackward(wordEnd, scanner.ClassAt(wordEnd - 1));
}

std::optional<IndexRange> WordAt(TextLine line, CharIndex index, const WordRules& rules)
{
    if (const auto string = StringAt(line, index, rules))
        return string;
    const WordScanner scanner{line, rules};
    if (scanner.ClassAt(index) != CharClass::Word)
        return std::nullopt;
    return IndexRange{scanner.SkipBackward(index, CharClass::Word),
                      scanner.SkipForward(index, CharClass::Word)};
}

// Prefers the last blank at or before the limit and breaks after it; failing that, the leftmost
// one beyond the limit serves. In "aaa bbb ccc" with the cursor at 11, limit 8 gives 8 and limit 5
// gives 4.
CharIndex WrapIndex(TextLine line, CharIndex cursor, int limit)
{
    const CharIndex passed = std::clamp(cursor - 1, CharIndex{0}, line.End());
    if (IsBlank(line.CharAt(passed)) && passed - 1 <= limit)
        return passed;

    // Stands when no blank is found: the break then comes before the character just passed.
    CharIndex breakAt = passed;
    for (CharIndex index = passed - 1; index > 0; --index) {
        if (!IsBlank(line.CharAt(index)))
            continue;
        breakAt = index + 1;
        if (index <= limit)
            break;
    }
    return breakAt;
}

} // namespace jarv
