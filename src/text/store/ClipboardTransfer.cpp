/*
 * Copies, cuts and pastes blocks between a document and the clipboard, and brings the marked block
 * to the cursor by the same route. Copying joins the marked parts with CR LF and stores their
 * kind. Pasting splits the text at those breaks, puts it in as lines, columns or a stream, and
 * gets back the corners of the result, from which a new mark can be made. A cut or a move deletes
 * nothing until the copy has succeeded.
 */
#include "text/store/ClipboardTransfer.h"

#include "text/services/Messages.h"
#include "text/services/Options.h"
#include "text/store/BlockOperations.h"
#include "text/store/Clipboard.h"
#include "text/store/Document.h"
#include "text/store/MarkedText.h"

#include <algorithm>

namespace jarv {
namespace {

constexpr std::string_view LineBreak = "\r\n";
constexpr std::size_t LongestCopy = 50000;

/// A text cut at its line breaks.
struct Pieces {
    // "a", CR LF, "b" gives the line "a" and the rest "b"; without the "b", the rest is empty. A
    // lone CR or LF stays inside its piece.
    explicit Pieces(std::string_view text)
    {
        for (std::size_t end = 0; (end = text.find(LineBreak)) != std::string_view::npos;) {
            lines.emplace_back(text.substr(0, end));
            text.remove_prefix(end + LineBreak.size());
        }
        rest = text;
    }

    /// The rest counts as a line, unless it is empty.
    std::vector<std::string> AllLines() const
    {
        std::vector<std::string> all = lines;
        if (!rest.empty())
            all.push_back(rest);
        return all;
    }

    std::vector<std::string> lines;
    std::string rest; ///< After the last line break.
};

// Each way of pasting gives the corners of what it has put in.

MarkBounds PasteLines(Document& document, const Pieces& pieces)
{
    // Taken first, because `InsertLinesBeside` leaves the cursor at the start of a line.
    const Column column = document.CursorColumn();
    const auto [first, last] = document.InsertLinesBeside(pieces.AllLines());
    document.CurrentLine().SetCursorColumn(column);
    return {{column, first}, {column, last}};
}

// Types each piece at the starting column, one line below the other. Text without a line break is
// all rest, and is simply typed at the cursor.
MarkBounds PasteColumns(Document& document, const Pieces& pieces)
{
    const Position start = document.CursorPosition();
    for (const std::string& piece : pieces.lines) {
        // The virtual line has to become real even for an empty piece, which edits nothing:
        // `PlaceCursor` goes no further than the virtual line, so the next piece would land on the
        // same line.
        document.CurrentLineForEdit().TypeText(piece);
        document.PlaceCursor(Position{start.column, document.CurrentLineNumber() + 1});
    }
    document.CurrentLine().TypeText(pieces.rest);

    const int height = static_cast<int>(pieces.lines.size()) + (pieces.rest.empty() ? 0 : 1);
    Position stop = document.CursorPosition();
    if (!pieces.lines.empty())
        stop = {start.column + static_cast<int>(pieces.lines.front().size()), start.line + height - 1};
    if (TheOptions->BriefCursor)
        document.PlaceCursor(Position{start.column, start.line + std::max(height, 1)});
    return {start, stop};
}

// Puts the pieces in as whole lines, so the rest gets a line of its own and is not joined to the
// text after it. With an empty rest, the stream ends at the start of the line below.
MarkBounds PasteStreamBelow(Document& document, const Pieces& pieces)
{
    const auto [first, last] = document.InsertLinesBeside(pieces.AllLines());
    const TextLine lastLine = document.LineAt(last);
    const Position endOfRest{lastLine.IndexToColumn(lastLine.End()), last};
    return {{Column{0}, first}, pieces.rest.empty() ? Position{Column{0}, last + 1} : endOfRest};
}

MarkBounds PasteStream(Document& document, const Pieces& pieces)
{
    const Position start = document.CursorPosition();
    if (start.column == 0 && TheOptions->InsertAfterCursor)
        return PasteStreamBelow(document, pieces);

    document.CurrentLine().TypeText(pieces.lines.front());
    document.NewLine();
    // In overwrite mode that only steps down, and not from an empty last line.
    document.PlaceCursor(start.line + 1, CharIndex{0});
    // The middle pieces only: the first is already typed, and the rest must join the text that was
    // split off.
    document.InsertLines({pieces.lines.begin() + 1, pieces.lines.end()});
    document.PlaceCursor(start.line + static_cast<int>(pieces.lines.size()), CharIndex{0});
    document.CurrentLine().TypeText(pieces.rest);
    return {start, document.CursorPosition()};
}

MarkBounds PastePieces(Document& document, const Pieces& pieces, MarkKind kind)
{
    // The pasting moves the cursor about, which would otherwise stretch or clear the mark at each
    // step.
    const Document::BlockOperation block{document};
    if (pieces.lines.empty() || kind == MarkKind::Columns)
        return PasteColumns(document, pieces);
    return kind == MarkKind::Lines ? PasteLines(document, pieces) : PasteStream(document, pieces);
}

/// Where the text at the cursor, which is outside the mark, will be once the mark is deleted.
CharPlace CursorAfterCut(const Document& document)
{
    // Has to be worked out while the mark still exists. Results are character indexes, not
    // columns, since a tab behind the cut may change its width when it shifts.
    const TextMark& mark = document.Mark();
    const auto [start, stop] = mark.Bounds();
    const auto [column, line] = document.CursorPosition();
    const auto indexOf = [&](Column of, LineNumber on) { return document.LineAt(on).ColumnToIndex(of); };
    const CharIndex index = document.CursorIndex();

    if (mark.kind == MarkKind::Lines)
        return {line > stop.line ? line - mark.Lines().Count() : line, index};
    // Each line break inside the stream goes, so later lines move up by one less than the lines it
    // touches.
    if (mark.IsStream() && line > stop.line)
        return {line - (stop.line - start.line), index};
    // Text above, below or to the left of the deleted part keeps its place. In a stream, the
    // cursor on any line but the last can only be before the start.
    if (!mark.Lines().Contains(line) || column < stop.column || (mark.IsStream() && line != stop.line))
        return {line, index};
    const LineNumber landing = mark.IsStream() ? start.line : line;
    return {landing, indexOf(start.column, landing) + (index - indexOf(stop.column, line))};
}

bool CanBringMarkToCursor(const Document& document)
{
    return document.HasMark() && !document.Mark().Contains(document.CursorPosition());
}

void PasteMarkAt(Document& document, const Clipboard& clipboard, CharPlace place, Remark remark)
{
    const Document::BlockOperation block{document};
    // The kind is read before the mark is cleared, and the mark is cleared before `Paste`, which
    // would otherwise extend one that is still growing.
    const MarkKind markAs = remark == Remark::Yes ? document.Mark().kind : MarkKind::None;
    document.ClearMark();
    document.PlaceCursor(place.line, place.index);
    const Position start = document.CursorPosition();
    Paste(document, clipboard, markAs);
    document.PlaceCursor(start);
}

} // namespace

void CopyLineToClipboard(const Document& document, Clipboard& clipboard)
{
    std::string text{document.LineAt(document.CurrentLineNumber()).Text()};
    // The break matters as much as the kind: `PastePieces` types a text without one at the cursor,
    // even if its kind is `Lines`.
    clipboard.PutText(text += LineBreak, MarkKind::Lines);
}

bool CopyMarkToClipboard(const Document& document, Clipboard& clipboard)
{
    const LineRange lines = MarkedLines(document);
    if (lines.Count() == 0)
        return false;
    const TextMark& mark = document.Mark();
    // A part of one line is stored as a column block without a break, so that it is pasted into
    // the line.
    const bool withinLine = mark.IsOnOneLine() && mark.kind != MarkKind::Lines;
    const bool stream = mark.IsStream() && !withinLine;

    std::string text;
    for (LineNumber line = lines.first; line <= lines.last; ++line) {
        text += MarkedPart(document, line);
        if (!withinLine && !(stream && line == lines.last))
            text += LineBreak;
        // The limit is checked after each line, break included, but the first and last line of a
        // stream are exempt. The message gives the number of lines before the one that went over
        // it.
        const bool endOfStream = stream && (line == lines.first || line == lines.last);
        if (text.size() > LongestCopy && !endOfStream) {
            ShowMessageBox(
                LoadFormattedMessage(Text::MarkTooBigForClipboard, std::to_string(line - lines.first)));
            return false;
        }
    }
    clipboard.PutText(text, withinLine ? MarkKind::Columns : mark.kind);
    return true;
}

bool CutMark(Document& document, Clipboard& clipboard)
{
    if (!CopyMarkToClipboard(document, clipboard))
        return false;
    DeleteMark(document);
    return true;
}

void Paste(Document& document, const Clipboard& clipboard, MarkKind markAs)
{
    if (!clipboard.HasText())
        return;
    // While the pieces went in, a growing mark was left alone, so it is brought up to the cursor
    // below.
    const auto [start, stop] = PastePieces(document, Pieces{clipboard.GetText()}, clipboard.Kind());
    if (markAs != MarkKind::None) {
        const TextMark mark{markAs, start, stop};
        document.SetMark(mark.Exists() ? mark : TextMark{});
    } else if (document.IsMarking()) {
        document.ExtendMarkToCursor();
    }
}

void PasteOverMark(Document& document, const Clipboard& clipboard)
{
    if (clipboard.GetText().empty())
        return;
    // Read before the deletion, which the mark may not outlast.
    const Position start = document.Mark().Bounds().start;
    DeleteMark(document);
    document.PlaceCursor(start);
    Paste(document, clipboard);
}

bool MoveMarkToCursor(Document& document, Clipboard& clipboard, Remark remark)
{
    if (!CanBringMarkToCursor(document))
        return false;
    // The order counts: the place depends on the mark, which the cut deletes.
    const CharPlace place = CursorAfterCut(document);
    if (!CutMark(document, clipboard))
        return false;
    PasteMarkAt(document, clipboard, place, remark);
    return true;
}

bool CopyMarkToCursor(Document& document, Clipboard& clipboard, Remark remark)
{
    if (!CanBringMarkToCursor(document) || !CopyMarkToClipboard(document, clipboard))
        return false;
    PasteMarkAt(document, clipboard, {document.CurrentLineNumber(), document.CursorIndex()}, remark);
    return true;
}

} // namespace jarv
