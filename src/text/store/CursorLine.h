#pragma once

#include "text/store/TextLine.h"

#include <optional>
#include <string_view>

namespace jarv {

class Document;

/// The columns from `start` up to, but without, `end`.
struct ColumnRange {
    Column start;
    Column end;
};

/// Moves and edits within the line that the cursor is on. It is a handle, passed by value, and always stands
/// for the line that is current now. Everything it does can be undone.
class CursorLine {
public:
    explicit CursorLine(Document& document) : document_(&document) {}

    TextLine Line() const;
    std::string_view Text() const { return Line().Text(); }
    int Length() const { return Line().Length(); }
    Column IndexToColumn(CharIndex index) const { return Line().IndexToColumn(index); }
    CharIndex ColumnToIndex(Column column) const { return Line().ColumnToIndex(column); }

    CharIndex CursorIndex() const;
    Column CursorColumn() const { return IndexToColumn(CursorIndex()); }
    /// NUL at or beyond the end of the text.
    char CharAtCursor() const { return Line().CharAt(CursorIndex()); }

    bool IsStartOfLine() const { return CursorIndex() == 0; }
    bool IsWithinLine() const { return CursorIndex() < Length(); }
    bool IsEndOfLine() const { return CursorIndex() == Length(); }
    bool IsOutsideLine() const { return CursorIndex() > Length(); }
    /// Not on a letter, a digit, '_' or '-'.
    bool IsAtNonWordChar() const;

    /// Gives the index reached, which is a `TextLine::Reachable` one.
    CharIndex SetCursor(CharIndex index);
    void SetCursorColumn(Column column) { SetCursor(ColumnToIndex(column)); }
    /// False at the start of the line.
    bool CursorLeft(int count = 1);
    void CursorRight(int count = 1) { SetCursor(CursorIndex() + count); }
    void CursorToStart() { SetCursor(CharIndex{0}); }
    void CursorToEnd() { SetCursor(Line().End()); }
    /// Stays where it is on a blank line.
    void CursorToFirstNonBlank();

    /// False at or beyond the end of the text.
    bool NextWord();
    /// False at the start of the line.
    bool PreviousWord();
    /// The inside of the quoted string that holds the cursor, else the word under it.
    std::optional<ColumnRange> WordRangeAtCursor() const;

    /// Inserts or overwrites, as the option `InsertMode` says.
    void TypeText(std::string_view text);
    void TypeChar(char character) { TypeText({&character, 1}); }
    /// Inserts in either mode.
    void InsertText(std::string_view text) { ReplaceChars(0, text); }
    /// Puts the text in the place of up to `count` characters of this line, and the cursor after it.
    /// Virtual space before the cursor is filled first.
    void ReplaceChars(int count, std::string_view text);
    /// Puts the text in the place of a range that starts inside the line. The cursor keeps its index.
    void Rewrite(IndexRange range, std::string_view text);

    /// The end of the line counts as a character: deleting it joins the next line.
    void DeleteChars(int count = 1);
    /// In virtual space the cursor only moves.
    void Backspace();
    void DeleteToStart();
    void DeleteToEnd();
    /// Leaves the cursor at the start of the range, unless that lies in virtual space.
    void DeleteColumns(ColumnRange range);

private:
    void FillVirtualSpace();

    Document* document_;
};

} // namespace jarv
