/*
 * Draws those rows of a document that need repainting, one line at a time. For each row the mark
 * is clipped to the pane, the background and the marked area are filled, and the text is drawn on
 * top. The text is split into a leading comment part and syntax tokens, and each run is then cut
 * at tabs, mark edges and pane edges. column_ carries the screen column from one run to the next,
 * so the runs of a line must be painted from left to right.
 */
#include "editor/view/LinePainter.h"

#include "editor/view/ViewGeometry.h"
#include "kit/ui/KitCanvas.h"
#include "language/syntax/ColourTable.h"
#include "language/syntax/ExtensionProfile.h"
#include "text/services/Options.h"
#include "text/store/Document.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace jarv {

namespace {

ColumnRange MarkedColumns(const TextMark& mark, LineNumber line)
{
    if (!mark.Exists() || !mark.Lines().Contains(line))
        return {};

    const ColumnRange wholeRow{Column{0}, Column{std::numeric_limits<int>::max()}};
    if (mark.kind == MarkKind::Lines)
        return wholeRow;

    const auto [start, stop] = mark.Bounds();
    if (!mark.IsStream())
        return {start.column, stop.column};
    return {line == start.line ? start.column : wholeRow.start,
            line == stop.line ? stop.column : wholeRow.end};
}

} // namespace

LinePainter::LinePainter(KitCanvas& canvas, const ViewGeometry& geometry, const Document& document,
                         const ExtensionProfile& profile, const ColourTable& colours)
    : canvas_(canvas),
      geometry_(geometry),
      document_(document),
      profile_(profile),
      colours_(colours),
      rightEdge_(geometry.LastColumn() + 2)
{
}

void LinePainter::Paint()
{
    for (LineNumber line = geometry_.FirstLine(); line <= geometry_.LastLine() + 1; ++line) {
        if (canvas_.NeedsPainting(geometry_.RowBounds(line)))
            PaintLine(line);
    }
}

void LinePainter::PaintLine(LineNumber line)
{
    const ColumnRange marked = MarkedColumns(document_.Mark(), line);
    line_ = line;
    column_ = Column{0};
    // A mark outside the pane shrinks to an empty range at its edge: with first column 20 and
    // right edge 61, columns 5 to 12 become 20 to 20. PaintTextRun then still covers the row with
    // its two unmarked parts.
    markStart_ = std::clamp(marked.start, geometry_.FirstColumn(), rightEdge_);
    markEnd_ = std::clamp(marked.end, markStart_, rightEdge_);
    PaintBackground();

    const TextLine text = document_.LineAt(line);
    const CharIndex codeStart = document_.CommentPrefixEnd(line).value_or(CharIndex{0});
    PaintTextRun(text.Before(codeStart), colours_.Colour(ColourClass::Comment));
    PaintTokens(text.From(codeStart));
}

void LinePainter::PaintBackground()
{
    Rect area = geometry_.RowBounds(line_);
    canvas_.Fill(area, colours_.Colour(ColourClass::Background));
    if (markStart_ == markEnd_)
        return;

    area.left = geometry_.CellToClient({markStart_, line_}).x;
    area.right = geometry_.CellToClient({markEnd_, line_}).x;
    canvas_.Fill(area, colours_.Colour(ColourClass::Markblock));
}

void LinePainter::PaintTokens(std::string_view text)
{
    std::optional<Rgb> colour;
    while (!text.empty() && column_ < rightEdge_) {
        const Token token = profile_.NextToken(text);
        // A token must not be empty, or this loop would never advance.
        text.remove_prefix(token.text.size());

        if (token.kind == TokenKind::Blanks) {
            column_ += static_cast<int>(token.text.size());
        } else if (token.kind == TokenKind::Tab) {
            column_ = NextTabStop(column_);
        } else {
            // An escaped character belongs to what came before it.
            if (token.kind != TokenKind::LiteralPair || !colour)
                colour = colours_.TokenColour(token.kind);
            PaintTextRun(token.text, *colour);
        }
    }
}

void LinePainter::PaintTextRun(std::string_view text, Rgb colour)
{
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find('\t'));
        PaintCells(piece, geometry_.FirstColumn(), markStart_, colour);
        PaintCells(piece, markStart_, markEnd_, colours_.Colour(ColourClass::Marktext));
        PaintCells(piece, markEnd_, rightEdge_, colour);
        column_ += static_cast<int>(piece.size());
        text.remove_prefix(piece.size());

        // Whatever is left here starts with a tab, since the piece ended at the first one. The tab
        // draws nothing and only moves the column.
        if (!text.empty()) {
            column_ = NextTabStop(column_);
            text.remove_prefix(1);
        }
    }
}

/// Of a text without tabs that starts at the current column, the part between two columns.
void LinePainter::PaintCells(std::string_view text, Column from, Column to, Rgb colour)
{
    // With column_ at 10 and eight characters of text, a request for columns 13 to 60 becomes 13
    // to 18 and draws characters 3 to 7.
    from = std::max(from, column_);
    to = std::min(to, column_ + static_cast<int>(text.size()));
    if (from >= to)
        return;

    const std::string_view part =
        text.substr(static_cast<std::size_t>(from - column_), static_cast<std::size_t>(to - from));
    canvas_.DrawCells(geometry_.CellToClient({from, line_}), geometry_.Unit(), part,
                      TheOptions->DisplayFont(), colour);
}

} // namespace jarv
