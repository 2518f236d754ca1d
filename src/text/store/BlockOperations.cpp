/*
 * Deletes, blanks, shifts and changes the case of marked text. Most edits go line by line: a
 * helper finds the marked part of a line, puts the cursor at its start and lets a callback edit
 * there, so the callbacks rely on the cursor and get only a count. Whole lines and streams over
 * several lines are deleted as lines instead, and shifting has its own loop. The edits run inside
 * a `Document::BlockOperation`.
 */
#include "text/store/BlockOperations.h"

#include "text/services/Ascii.h"
#include "text/services/Options.h"
#include "text/store/Document.h"
#include "text/store/MarkedText.h"

#include <algorithm>

namespace jarv {
namespace {

LineRange RealLinesOf(const Document& document, LineRange lines)
{
    // A mark that lies wholly below the text gives a last line before the first, and the loops
    // over the range then do nothing.
    return {lines.first, std::min(lines.last, document.VirtualLine() - 1)};
}

/// Puts the cursor at the start of the marked characters of each line that has any, and calls the function
/// with their number. With `TextOnly`, virtual space does not count.
template <typename Edit>
void EditMarkedParts(Document& document, FillExtent extent, Edit edit)
{
    const Document::BlockOperation block{document};
    const auto [first, last] = RealLinesOf(document, MarkedLines(document));
    for (LineNumber number = first; number <= last; ++number) {
        const TextLine line = document.LineAt(number);
        const auto [start, end] = MarkedRange(document.Mark(), number, line);
        // On a line of 5 characters with indexes 3 up to 9 marked, `TextOnly` gives 2 and
        // `WholeArea` gives 6. If the text ends before the mark starts, the count is negative and
        // the line is skipped.
        const int count = (extent == FillExtent::TextOnly ? std::min(end, line.End()) : end) - start;
        if (count > 0) {
            document.PlaceCursor(number, start);
            edit(count);
        }
    }
}

/// As `EditMarkedParts`; the cursor's return is a move like any other, which a passing mark does not survive.
template <typename Edit>
void ApplyToMark(Document& document, FillExtent extent, Edit edit)
{
    const Position cursor = document.CursorPosition();
    EditMarkedParts(document, extent, edit);
    // The block operation has ended with the call above, so this move lies outside it.
    document.PlaceCursor(cursor);
}

/// What follows the mark on its last line takes the place of what is marked on its first.
void DeleteStreamOfLines(Document& document, MarkBounds bounds)
{
    const TextLine lastLine = document.LineAt(bounds.stop.line);
    // Copied into a string, because the line it comes from is deleted below.
    const std::string rest{lastLine.From(lastLine.ColumnToIndex(bounds.stop.column))};
    document.PlaceCursor(bounds.start.line + 1, CharIndex{0});
    document.DeleteLines(bounds.stop.line - bounds.start.line);
    document.PlaceCursor(bounds.start);
    document.CurrentLine().ReplaceChars(document.CurrentLine().Length(), rest);
}

/// The lines that a shift takes, and the column at which it works on them.
struct ShiftArea {
    LineRange lines;
    Column column;
    bool isColumnBlock = false;
};

ShiftArea AreaToShift(const Document& document)
{
    const TextMark& mark = document.Mark();
    // A stream within one line is treated like a column block, so the text in front of it stays
    // where it is. Other marks shift their lines from column 0.
    if (mark.kind == MarkKind::Columns || (mark.IsStream() && mark.IsOnOneLine()))
        return {RealLinesOf(document, MarkedLines(document)), mark.Bounds().start.column, true};
    return {RealLinesOf(document, LinesWithMarkedText(document)), Column{0}, false};
}

/// Deletes one tab, or up to that many blanks, at the cursor.
bool DeleteIndentation(Document& document, int width)
{
    const std::string_view text = document.CurrentLine().Line().From(document.CursorIndex());
    // For a text of nothing but blanks the search gives `npos`, which the minimum turns into the
    // text's length.
    const int blanks = static_cast<int>(std::min(text.find_first_not_of(' '), text.size()));
    // A tab goes as one character, whatever the width. With a width of 4, three blanks before a
    // word are all deleted, and a line without indentation returns false.
    const int count = text.starts_with('\t') ? 1 : std::min(blanks, width);
    document.ReplaceAtCursor(count, "");
    return count > 0;
}

/// To the right for a positive distance.
void Shift(Document& document, const ShiftArea& area, int distance)
{
    const Document::BlockOperation block{document};
    const auto moved = [&](Position at) {
        return Position{std::max(at.column + distance, Column{0}), at.line};
    };
    const Position cursor = document.CursorPosition();
    // With `UseTabs` one tab goes in, whatever the distance. The maximum keeps a negative distance
    // from becoming a huge string length when shifting left.
    const std::string indentation = TheOptions->UseTabs ? "\t" : std::string(std::max(distance, 0), ' ');

    bool shifted = false;
    for (LineNumber line = area.lines.first; line <= area.lines.last; ++line) {
        if (distance > 0) {
            document.PlaceCursor(Position{area.column, line});
            document.CurrentLine().InsertText(indentation);
            shifted = true;
        } else {
            // Shifting left removes what stands before the area: at column 8 with a distance of
            // -3, up to three blanks are deleted from column 5 on. Characters other than blanks
            // and tabs stay, so a line may move less than the others or not at all.
            document.PlaceCursor(moved({area.column, line}));
            shifted |= DeleteIndentation(document, -distance);
        }
    }

    const TextMark mark = document.Mark();
    // The mark follows its text only if at least one line changed, and only for a block with
    // columns of its own; marks shifted from column 0 keep their place.
    if (shifted && area.isColumnBlock)
        document.SetMark({mark.kind, moved(mark.anchor), moved(mark.end), mark.marking});
    document.PlaceCursor(shifted && mark.marking ? moved(cursor) : cursor);
}

char WithCase(char character, CaseChange change)
{
    // `Toggle` lowers capitals and sends everything else through `ToUpper`.
    const bool lower = change == CaseChange::Lower || (change == CaseChange::Toggle && IsUpper(character));
    return lower ? ToLower(character) : ToUpper(character);
}

} // namespace

void DeleteMark(Document& document)
{
    const LineRange lines = MarkedLines(document);
    if (lines.Count() == 0)
        return;

    const Document::BlockOperation block{document};
    // A copy, so that the bounds used after the cut are those from before it.
    const TextMark mark = document.Mark();
    if (mark.kind == MarkKind::Lines) {
        // Whole lines are cut without regard to columns, so the cursor keeps its own column and
        // lands on the line number where the cut began.
        const Column column = document.CursorColumn();
        document.PlaceCursor(Position{column, lines.first});
        document.DeleteLines(lines.Count());
        document.PlaceCursor(Position{column, lines.first});
        return;
    }
    if (mark.IsStream() && !mark.IsOnOneLine())
        DeleteStreamOfLines(document, mark.Bounds());
    else
        EditMarkedParts(document, FillExtent::TextOnly,
                        [&](int count) { document.ReplaceAtCursor(count, ""); });
    document.PlaceCursor(mark.Bounds().start);
}

std::string WithCase(std::string_view text, CaseChange change)
{
    std::string changed{text};
    for (char& character : changed)
        character = WithCase(character, change);
    return changed;
}

void ChangeMarkCase(Document& document, CaseChange change)
{
    ApplyToMark(document, FillExtent::TextOnly, [&](int count) {
        const CharIndex start = document.CursorIndex();
        const std::string_view text = document.CurrentLine().Line().Between(start, start + count);
        // `WithCase` returns a new string before the replacement starts, so the view into the line
        // is no longer needed when the line changes.
        document.ReplaceAtCursor(count, WithCase(text, change));
    });
}

void FillMarkWithBlanks(Document& document, FillExtent extent)
{
    // As many blanks go in as characters come out, which keeps the text behind the mark in its
    // column.
    ApplyToMark(document, extent,
                [&](int count) { document.CurrentLine().ReplaceChars(count, std::string(count, ' ')); });
}

void IndentMark(Document& document)
{
    const ShiftArea area = AreaToShift(document);
    // The distance depends on where the block starts. With stops at 0, 3 and 6, a block at column
    // 4 moves two columns to the right here, and one to the left in `OutdentMark`.
    Shift(document, area, NextTabStop(area.column) - area.column);
}

void OutdentMark(Document& document)
{
    const ShiftArea area = AreaToShift(document);
    const int distance =
        area.isColumnBlock ? PreviousTabStop(area.column) - area.column : -TheOptions->TabSize;
    // A column block with no stop to its left has nowhere to go, and the document is left alone.
    if (distance != 0)
        Shift(document, area, distance);
}

} // namespace jarv
