/*
 * Finds the partner of a brace by reading the document character by character and counting
 * nesting. `MatchBrace` takes the character at the cursor and chooses the direction: forward from
 * an opening brace, backward from a closing one. Both scans share `Nesting`, with the roles of the
 * two braces swapped. Only the pair in question is counted, so other kinds of brace, quotes and
 * comments make no difference.
 */
#include "text/store/Braces.h"

#include "text/store/Document.h"

namespace jarv {
namespace {

// Partners stand at the same index in both strings, and `MatchBrace` relies on that to get from
// one to the other.
constexpr std::string_view OpeningBraces = "{[(<";
constexpr std::string_view ClosingBraces = "}])>";

/// Is shown the characters of a scan, and knows the partner of the brace that the scan started from.
struct Nesting {
    char deeper;
    char partner;
    int depth = 0;

    bool EndsAt(char character)
    {
        if (character == deeper)
            ++depth;
        // The depth falls only when a partner is met. Scanning "a(b)c)" for ")", the inner "("
        // raises it to 1, the first ")" brings it back to 0, and the second finds 0 and ends the
        // scan.
        return character == partner && depth-- == 0;
    }
};

/// Looks at what comes before that place.
std::optional<CharPlace> ScanBraceBackward(const Document& document, CharPlace from, char open, char close)
{
    Nesting nesting{close, open};
    for (LineNumber number = from.line; number >= 0; --number) {
        const TextLine line = document.LineAt(number);
        // The starting place itself is left out. From index 0 the loop begins at -1, does nothing,
        // and the scan goes on at the end of the line above.
        for (CharIndex index = (number == from.line ? from.index : line.End()) - 1; index >= 0; --index) {
            if (nesting.EndsAt(line.CharAt(index)))
                return CharPlace{number, index};
        }
    }
    return std::nullopt;
}

} // namespace

bool IsOpeningBrace(char character)
{
    return OpeningBraces.find(character) != std::string_view::npos;
}

bool IsClosingBrace(char character)
{
    return ClosingBraces.find(character) != std::string_view::npos;
}

std::optional<CharPlace> MatchBrace(const Document& document)
{
    const CharPlace cursor{document.CurrentLineNumber(), document.CursorIndex()};
    const char brace = document.LineAt(cursor.line).CharAt(cursor.index);
    if (IsOpeningBrace(brace)) {
        const char close = ClosingBraces[OpeningBraces.find(brace)];
        // Starts one past the brace, which would otherwise count itself as a deeper level.
        return ScanBraceForward(document, {cursor.line, cursor.index + 1}, brace, close);
    }
    if (IsClosingBrace(brace))
        return ScanBraceBackward(document, cursor, OpeningBraces[ClosingBraces.find(brace)], brace);
    return std::nullopt;
}

std::optional<CharPlace> ScanBraceForward(const Document& document, CharPlace from, char open, char close)
{
    Nesting nesting{open, close};
    for (LineNumber number = from.line; number < document.LineCount(); ++number) {
        const TextLine line = document.LineAt(number);
        // Unlike the backward scan, this one includes the starting place, so callers must step
        // over a brace they start from.
        for (CharIndex index = number == from.line ? from.index : CharIndex{0}; index < line.End(); ++index) {
            if (nesting.EndsAt(line.CharAt(index)))
                return CharPlace{number, index};
        }
    }
    return std::nullopt;
}

} // namespace jarv
