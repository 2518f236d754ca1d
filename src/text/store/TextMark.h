#pragma once

#include "text/store/Position.h"

namespace jarv {

/// The lines from `first` to `last`, both included.
struct LineRange {
    LineNumber first;
    LineNumber last;

    int Count() const { return last - first + 1; }
    bool Contains(LineNumber line) const { return first <= line && line <= last; }
};

/// The corners of a mark in text order. The column of `stop` is the first that is not marked.
struct MarkBounds {
    Position start;
    Position stop;
};

/// A document's selection. It is a pair of places: it does not move with the text, and may outlast it.
struct TextMark {
    MarkKind kind = MarkKind::None;
    Position anchor;
    Position end;
    bool marking = false; ///< The end follows the cursor.

    bool operator==(const TextMark&) const = default;

    /// A mark of whole lines exists even where its two points are one.
    bool Exists() const { return anchor != end || kind == MarkKind::Lines; }
    bool IsStream() const { return kind == MarkKind::Stream || kind == MarkKind::CuaStream; }
    bool IsOnOneLine() const { return anchor.line == end.line; }

    MarkBounds Bounds() const;
    LineRange Lines() const;
    bool Contains(Position position) const;
};

} // namespace jarv
