/*
 * Puts the two points of a mark in order and tells whether a position lies between them. A stream
 * compares line first and then column; other kinds order lines and columns separately.
 */
#include "text/store/TextMark.h"

#include <algorithm>

namespace jarv {
namespace {

bool Precedes(Position a, Position b)
{
    return a.line != b.line ? a.line < b.line : a.column < b.column;
}

} // namespace

MarkBounds TextMark::Bounds() const
{
    if (IsStream())
        return Precedes(end, anchor) ? MarkBounds{end, anchor} : MarkBounds{anchor, end};
    const auto [first, last] = Lines();
    return {{std::min(anchor.column, end.column), first}, {std::max(anchor.column, end.column), last}};
}

LineRange TextMark::Lines() const
{
    return {std::min(anchor.line, end.line), std::max(anchor.line, end.line)};
}

bool TextMark::Contains(Position position) const
{
    if (!Lines().Contains(position.line))
        return false;
    const auto [start, stop] = Bounds();
    if (IsStream())
        return !Precedes(position, start) && Precedes(position, stop);
    if (kind == MarkKind::Columns)
        return start.column <= position.column && position.column < stop.column;
    // The line is already known to fit, which is enough for whole lines. None and Inert contain
    // nothing.
    return kind == MarkKind::Lines;
}

} // namespace jarv
