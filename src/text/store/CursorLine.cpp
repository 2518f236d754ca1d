/*
 * Carries out moves and edits within the current line on behalf of a document. Moves end in
 * `Document::PlaceCursor`, edits in `ReplaceAtCursor` or `JoinLine`, so undo and the rule for
 * marks are handled there. The line is fetched anew for each question, so an answer given before
 * an edit may no longer hold after it. Typing and `DeleteChars` first turn virtual space before
 * the cursor into real white space.
 */
#include "text/store/CursorLine.h"

#include "text/services/Ascii.h"
#include "text/services/Options.h"
#include "text/store/Document.h"

#include <algorithm>

namespace jarv {
namespace {

/// The white space that leads from one column to another.
std::string Filling(Column from, Column to)
{
    const int size = TheOptions->TabSize;
    // Counts the tab stops passed. With size 8, from column 5 to 18 takes 2 tabs, to 8 and 16, and
    // 2 spaces; from 9 to 14 passes none and takes 5 spaces.
    const int tabs = TheOptions->UseTabs ? to.Value() / size - from.Value() / size : 0;
    return std::string(tabs, '\t') + std::string(tabs > 0 ? to.Value() % size : to - from, ' ');
}

} // namespace

TextLine CursorLine::Line() const
{
    return document_->LineAt(document_->CurrentLineNumber());
}

CharIndex CursorLine::CursorIndex() const
{
    return document_->CursorIndex();
}

bool CursorLine::IsAtNonWordChar() const
{
    return !IsWordCharacter(CharAtCursor()) && CharAtCursor() != '-';
}

CharIndex CursorLine::SetCursor(CharIndex index)
{
    document_->PlaceCursor(document_->CurrentLineNumber(), Line().Reachable(index));
    return CursorIndex();
}

bool CursorLine::CursorLeft(int count)
{
    if (IsStartOfLine())
        return false;
    SetCursor(CursorIndex() - count);
    return true;
}

void CursorLine::CursorToFirstNonBlank()
{
    if (!Line().IsAllBlank())
        SetCursor(CharIndex{static_cast<int>(Line().Indentation().size())});
}

bool CursorLine::NextWord()
{
    if (!IsWithinLine())
        return false;
    SetCursor(NextWordStart(Line(), CursorIndex(), document_->GetWordRules()));
    return true;
}

bool CursorLine::PreviousWord()
{
    if (IsStartOfLine())
        return false;
    SetCursor(PreviousWordStart(Line(), CursorIndex(), document_->GetWordRules()));
    return true;
}

std::optional<ColumnRange> CursorLine::WordRangeAtCursor() const
{
    const auto word = WordAt(Line(), CursorIndex(), document_->GetWordRules());
    if (!word)
        return std::nullopt;
    return ColumnRange{IndexToColumn(word->start), IndexToColumn(word->end)};
}

void CursorLine::TypeText(std::string_view text)
{
    // Overwriting replaces as many characters as are typed, but never the line's end: "abc" typed
    // before the last character replaces one and adds two.
    ReplaceChars(TheOptions->InsertMode ? 0 : static_cast<int>(text.size()), text);
}

void CursorLine::ReplaceChars(int count, std::string_view text)
{
    // A plain deletion must not fill virtual space; there the count comes down to 0 and nothing
    // changes.
    if (text.empty()) {
        document_->ReplaceAtCursor(count, text);
        return;
    }
    // The text may be part of this very line, which the filling would move.
    const std::string copy{text};
    FillVirtualSpace();
    document_->ReplaceAtCursor(count, copy);
    CursorRight(static_cast<int>(copy.size()));
}

void CursorLine::Rewrite(IndexRange range, std::string_view text)
{
    const CharIndex cursor = CursorIndex();
    SetCursor(range.start);
    document_->ReplaceAtCursor(range.end - range.start, text);
    SetCursor(cursor);
}

void CursorLine::DeleteChars(int count)
{
    FillVirtualSpace();
    while (count > 0) {
        // The count goes on across line ends. With 3 characters left and a count of 5, it deletes
        // the 3, joins the next line for the fourth, and deletes one character of that. Without a
        // next line it stops early.
        const int inLine = std::min(count, Line().End() - CursorIndex());
        if (inLine > 0)
            document_->ReplaceAtCursor(inLine, "");
        else if (!document_->JoinLine())
            return;
        count -= std::max(inLine, 1);
    }
}

void CursorLine::Backspace()
{
    if (CursorLeft())
        document_->ReplaceAtCursor(1, "");
}

void CursorLine::DeleteToStart()
{
    if (!IsStartOfLine())
        DeleteColumns({Column{0}, CursorColumn()});
}

void CursorLine::DeleteToEnd()
{
    // The whole length is more than enough, as the document cuts the count off at the line's end.
    document_->ReplaceAtCursor(Length(), "");
}

void CursorLine::DeleteColumns(ColumnRange range)
{
    const CharIndex start = ColumnToIndex(range.start);
    if (start > Length())
        return;
    // The range may end in virtual space; only what the line holds is deleted.
    SetCursor(start);
    document_->ReplaceAtCursor(ColumnToIndex(range.end) - start, "");
}

void CursorLine::FillVirtualSpace()
{
    if (!IsOutsideLine())
        return;
    // Both columns are needed before the cursor moves. It must then stand at the line's end, since
    // text cannot be put in from virtual space. Afterwards it has its old column again, though
    // with tabs a smaller index.
    const std::string filling = Filling(IndexToColumn(Line().End()), CursorColumn());
    CursorToEnd();
    document_->ReplaceAtCursor(0, filling);
    CursorToEnd();
}

} // namespace jarv
