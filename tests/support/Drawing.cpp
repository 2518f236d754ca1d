/*
 * Turns the cursor, mark and text of a document into a drawing, and a drawing back into these, so
 * that tests can state both as plain text. "|" is the cursor, a pair of brackets the mark, "~" a
 * place beyond the end of a line and a leading "¶" a line beyond the end of the text. `SignsOf`
 * and `DrawLine` serve the way out, `Drawing` the way back. A text that contains one of these
 * signs itself cannot be told from the notation.
 */
#include "support/Drawing.h"

#include "text/services/Ascii.h"
#include "text/store/Document.h"

#include <algorithm>
#include <vector>

namespace jarv::test {
namespace {

struct MarkSigns {
    MarkKind kind;
    std::string_view anchor;
    std::string_view end;
};

// Each kind has its own pair, so a drawing also shows which kind of mark it is.
constexpr MarkSigns AllMarkSigns[] = {
    {MarkKind::Stream, "«", "»"},
    {MarkKind::CuaStream, "‹", "›"},
    {MarkKind::Columns, "⌜", "⌟"},
    {MarkKind::Lines, "⟦", "⟧"},
};
constexpr std::string_view VirtualLineSign = "¶";

struct Sign {
    CharPlace place;
    std::string_view text;
};

std::vector<Sign> SignsOf(const Document& document)
{
    std::vector<Sign> signs{{{document.CurrentLineNumber(), document.CursorIndex()}, "|"}};
    const TextMark& mark = document.Mark();
    // A mark counts in columns while the drawing counts in characters, and these differ after a
    // tab.
    const auto placeOf = [&](Position at) {
        return CharPlace{at.line, document.LineAt(at.line).ColumnToIndex(at.column)};
    };
    for (const auto& [kind, anchor, end] : AllMarkSigns) {
        if (kind == mark.kind) {
            signs.insert(signs.begin(), {placeOf(mark.anchor), anchor});
            signs.push_back({placeOf(mark.end), end});
        }
    }
    // At the same index the order of insertion stays: anchor, cursor, end. The line plays no part,
    // as `DrawLine` picks out its own signs.
    std::ranges::stable_sort(signs, {}, [](const Sign& sign) { return sign.place.index; });
    return signs;
}

std::string DrawLine(TextLine line, LineNumber number, const std::vector<Sign>& signs)
{
    std::string drawn;
    CharIndex index;
    for (const auto& [place, text] : signs) {
        if (place.line != number)
            continue;
        // Goes on from the sign before. With the cursor at index 4, the line "ab" becomes "ab~~|".
        for (; index < place.index; ++index)
            drawn += index < line.End() ? line.CharAt(index) : '~';
        drawn += text;
    }
    return drawn += line.From(index);
}

/// A drawing taken apart.
struct Drawing {
    explicit Drawing(std::string_view drawing)
    {
        LineNumber number;
        for (const std::string_view line : Split(drawing, "\n")) {
            ReadLine(line, number);
            ++number;
        }
    }

    void ReadLine(std::string_view rest, LineNumber number)
    {
        const auto take = [&](std::string_view sign) {
            const bool found = rest.starts_with(sign);
            rest.remove_prefix(found ? sign.size() : 0);
            return found;
        };
        const bool real = !take(VirtualLineSign);
        std::string line;
        for (CharPlace here{number}; !rest.empty();) {
            const std::size_t before = rest.size();
            // The column is worked out from the part of the line read so far.
            const Position position{TextLine{line}.IndexToColumn(here.index), number};
            for (const auto& [kind, anchor, end] : AllMarkSigns) {
                if (take(anchor))
                    mark = {kind, position, mark.end};
                if (take(end))
                    mark.end = position;
            }
            if (take("|"))
                cursor = here;
            // Signs take up no place. After one, the loop starts again at the same index, so
            // several in a row share it.
            if (rest.size() != before)
                continue;
            // A "~" moves the place on but adds no text: "ab~~|" gives the text "ab" and a cursor
            // at index 4.
            if (rest.front() != '~')
                line += rest.front();
            rest.remove_prefix(1);
            ++here.index;
        }
        // A virtual line adds nothing to the text, though a cursor or mark on it still counts.
        text += real ? line + '\n' : "";
    }

    std::string text;
    CharPlace cursor;
    TextMark mark;
};

} // namespace

std::string Draw(const Document& document)
{
    const std::vector<Sign> signs = SignsOf(document);
    LineNumber last = document.VirtualLine() - 1;
    // A cursor or mark beyond the last real line extends the drawing down to it.
    for (const Sign& sign : signs)
        last = std::max(last, sign.place.line);

    std::string drawing;
    for (LineNumber number; number <= last; ++number) {
        drawing += number > 0 ? "\n" : "";
        drawing += number >= document.VirtualLine() ? VirtualLineSign : "";
        drawing += DrawLine(document.LineAt(number), number, signs);
    }
    return drawing;
}

std::string TextOfDrawing(std::string_view drawing)
{
    return Drawing{drawing}.text;
}

// Sets only the cursor and the mark. The document must already hold the text that `TextOfDrawing`
// gives for the same drawing.
void PlaceAsDrawn(Document& document, std::string_view drawing)
{
    const Drawing parts{drawing};
    document.PlaceCursor(parts.cursor.line, parts.cursor.index);
    document.SetMark(parts.mark);
    document.GetUndoStore().Flush();
}

} // namespace jarv::test
