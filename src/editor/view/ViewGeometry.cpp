/*
 * Converts between document cells and pane coordinates, based on the scroll position, and decides
 * how far to scroll for a given cell. A change of cell size, extent or pane size ends in
 * Recompute, which sets the scroll ranges again.
 */
#include "editor/view/ViewGeometry.h"

#include <algorithm>
#include <utility>

namespace jarv {

void ViewGeometry::SetCellSize(Size cell, int leftMargin)
{
    SetMetrics(cell, leftMargin);
    Recompute();
}

void ViewGeometry::SetExtent(int columns, int lines)
{
    if (extent_ == Size{columns, lines})
        return;
    extent_ = {columns, lines};
    Recompute();
}

void ViewGeometry::Recompute()
{
    SetRanges(extent_);
}

int ViewGeometry::VisibleColumns() const
{
    return std::max(ClientSize().width / Unit().width, 1);
}

int ViewGeometry::VisibleRows() const
{
    return std::max(ClientSize().height / Unit().height, 1);
}

void ViewGeometry::ScrollIntoView(Position cell)
{
    if (std::exchange(suppressed_, false))
        return;

    Position topLeft{std::clamp(FirstColumn(), cell.column - VisibleColumns() + 1, cell.column),
                     std::clamp(FirstLine(), cell.line - VisibleRows() + 1, cell.line)};
    // Rather than stop one line short of the end, show that it is the end.
    if (cell.line > LastLine() && topLeft.line + 1 == Range(Axis::Vertical))
        ++topLeft.line;
    ScrollTo(topLeft);
}

Position ViewGeometry::CellAt(Point point) const
{
    return {FirstColumn() + std::max(point.x, 0) / Unit().width,
            FirstLine() + std::max(point.y, 0) / Unit().height};
}

Point ViewGeometry::CellToClient(Position cell) const
{
    return {(cell.column - FirstColumn()) * Unit().width + LeftMargin(),
            (cell.line - FirstLine()) * Unit().height};
}

Rect ViewGeometry::RowBounds(LineNumber line) const
{
    return Rect::At({0, (line - FirstLine()) * Unit().height}, {ClientSize().width, Unit().height});
}

} // namespace jarv
