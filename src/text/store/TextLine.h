#pragma once

#include "text/store/Position.h"

#include <string>
#include <string_view>

namespace jarv {

/// A character of a document.
struct CharPlace {
    LineNumber line;
    CharIndex index;

    bool operator==(const CharPlace&) const = default;
};

/// The characters from `start` up to, but without, `end`.
struct IndexRange {
    CharIndex start;
    CharIndex end;

    bool operator==(const IndexRange&) const = default;
};

/// A look at the text of one line, good until its document changes. Beyond the text lies virtual space,
/// where each index is one column.
class TextLine {
public:
    TextLine() = default;
    explicit TextLine(std::string_view text) : text_(text) {}

    std::string_view Text() const { return text_; }
    int Length() const { return static_cast<int>(text_.size()); }
    bool IsEmpty() const { return text_.empty(); }
    CharIndex End() const { return CharIndex{Length()}; }

    /// NUL outside the text.
    char CharAt(CharIndex index) const;

    Column IndexToColumn(CharIndex index) const;
    /// A column inside a tab gives the index after the tab.
    CharIndex ColumnToIndex(Column column) const;
    /// The nearest index that a cursor can reach: virtual space ends at 1023, or with a text that is longer.
    CharIndex Reachable(CharIndex index) const;

    /// As much of the range as lies inside the text.
    std::string_view Between(CharIndex start, CharIndex end) const;
    std::string_view Before(CharIndex index) const { return Between(CharIndex{0}, index); }
    std::string_view From(CharIndex index) const { return Between(index, End()); }
    /// The whole range, with blanks for virtual space.
    std::string Padded(CharIndex start, CharIndex end) const;

    /// The blanks, tabs and newlines that the line starts with.
    std::string_view Indentation() const;
    bool IsAllBlank() const { return Indentation().size() == text_.size(); }

private:
    std::string_view text_;
};

/// The first tab stop after the column.
Column NextTabStop(Column column);
/// The stop before the last one at or before the column, but not below 0.
Column PreviousTabStop(Column column);

} // namespace jarv
