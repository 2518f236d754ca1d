#include "editor/commands/Reflow.h"

#include "editor/commands/Typing.h"
#include "text/services/Ascii.h"
#include "text/services/Options.h"
#include "text/services/ScopedValue.h"
#include "text/store/Document.h"
#include "text/store/MarkedText.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace jarv {
namespace {

constexpr std::string_view Blanks = " \t";

/// Where a line whose words reach `WrapColumn` is broken: after the last blank before it, or after the first
/// word where that is longer. Nothing where no blank follows a word.
std::optional<CharIndex> BreakIndex(TextLine line)
{
    const std::string_view text = line.Text();
    const std::size_t words = text.find_first_not_of(Blanks);
    const std::size_t end = text.find_last_not_of(Blanks) + 1;
    const auto margin = static_cast<std::size_t>(std::max(TheOptions->WrapColumn, 1));
    if (words == std::string_view::npos || end < margin)
        return std::nullopt;

    const std::size_t afterFirstWord = text.find_first_of(Blanks, words);
    if (afterFirstWord >= end)
        return std::nullopt;
    const std::size_t lastWithin = text.find_last_of(Blanks, margin - 1);
    const bool fits = lastWithin != std::string_view::npos && lastWithin >= afterFirstWord;
    const std::size_t blank = fits ? lastWithin : afterFirstWord;
    return CharIndex{static_cast<int>(blank) + 1};
}

/// Breaks the current line as typing would, until what is left fits. The last piece becomes current.
void WrapToFit(Document& document)
{
    while (const std::optional<CharIndex> at = BreakIndex(document.CurrentLine().Line())) {
        document.CurrentLine().SetCursor(*at);
        NewIndentedLine(document);
    }
}

/// Gives the last line of the paragraph.
LineNumber Reflow(Document& document, LineRange lines)
{
    CursorLine line = document.CurrentLine();
    document.PlaceCursor(lines.first, CharIndex{0});
    WrapToFit(document);
    for (int joins = lines.last - lines.first; joins > 0; --joins) {
        line.CursorToEnd();
        if (!line.Text().empty() && !IsBlank(line.Text().back()))
            line.InsertText(" ");
        document.JoinLine();
        WrapToFit(document);
    }
    return document.CurrentLineNumber();
}

bool IsNotBlank(char character)
{
    return !IsBlank(character);
}

/// A place in a paragraph, counted in the characters that are not blanks, which a reflow keeps in order.
struct WordPlace {
    int passed = 0;      ///< Such characters before it.
    bool atNext = false; ///< It is at the next of them.
};

WordPlace PlaceOf(const Document& document, LineNumber first, CharPlace at)
{
    WordPlace place;
    for (LineNumber number = first; number < at.line; ++number)
        place.passed += static_cast<int>(std::ranges::count_if(document.LineAt(number).Text(), IsNotBlank));
    const std::string_view text = document.LineAt(at.line).Text();
    const auto index = std::min(static_cast<std::size_t>(at.index.Value()), text.size());
    place.passed += static_cast<int>(std::ranges::count_if(text.substr(0, index), IsNotBlank));
    place.atNext = index < text.size() && IsNotBlank(text[index]);
    return place;
}

/// At the character that the place was at, or after the one that it followed.
CharPlace FindPlace(const Document& document, LineRange paragraph, WordPlace place)
{
    const int wanted = place.atNext ? place.passed : place.passed - 1;
    int seen = 0;
    for (LineNumber number = paragraph.first; number <= paragraph.last; ++number) {
        const std::string_view text = document.LineAt(number).Text();
        for (std::size_t index = 0; index < text.size(); ++index) {
            if (IsNotBlank(text[index]) && seen++ == wanted)
                return {number, CharIndex{static_cast<int>(index) + (place.atNext ? 0 : 1)}};
        }
    }
    return {paragraph.first, CharIndex{0}};
}

} // namespace

void ReflowMarkedLines(Document& document)
{
    const LineRange marked = LinesWithMarkedText(document);
    const LineRange lines{marked.first, std::min(marked.last, document.VirtualLine() - 1)};
    const Position cursor = document.CursorPosition();
    const bool inParagraph = lines.Contains(cursor.line);
    const WordPlace place =
        inParagraph ? PlaceOf(document, lines.first, {cursor.line, document.CursorIndex()}) : WordPlace{};
    document.ClearMark();
    if (lines.Count() <= 0)
        return;

    // In overwrite mode a break would only step down, and the joins would run on beyond the mark.
    const LineNumber last = [&] {
        const ScopedValue insertMode{TheOptions->InsertMode, true};
        return Reflow(document, lines);
    }();

    // Before its first word, the paragraph is as it was.
    if (cursor.line > lines.last) {
        document.PlaceCursor(Position{cursor.column, cursor.line + (last - lines.last)});
    } else if (!inParagraph || (cursor.line == lines.first && place.passed == 0)) {
        document.PlaceCursor(cursor);
    } else {
        const auto [line, index] = FindPlace(document, {lines.first, last}, place);
        document.PlaceCursor(line, index);
    }
}

} // namespace jarv
