#pragma once

#include "editor/view/WindowScroller.h"
#include "text/store/Position.h"

namespace jarv {

/// Which cells of a document a pane shows, and where.
class ViewGeometry : public WindowScroller {
public:
    using WindowScroller::ScrollTo;
    using WindowScroller::WindowScroller;

    void SetCellSize(Size cell, int leftMargin);
    /// The length of the longest line, and the number of lines.
    void SetExtent(int columns, int lines);
    /// The pane has a new size.
    void Recompute();

    Column FirstColumn() const { return Column{ScrollPosition().x}; }
    LineNumber FirstLine() const { return LineNumber{ScrollPosition().y}; }
    /// These count whole cells only, and at least one.
    int VisibleColumns() const;
    int VisibleRows() const;
    Column LastColumn() const { return FirstColumn() + VisibleColumns() - 1; }
    LineNumber LastLine() const { return FirstLine() + VisibleRows() - 1; }

    bool IsVisible(Column column) const { return column >= FirstColumn() && column <= LastColumn(); }
    bool IsVisible(LineNumber line) const { return line >= FirstLine() && line <= LastLine(); }

    /// Makes a cell the top left one, as far as the ranges allow.
    void ScrollTo(Position topLeft) { ScrollTo(Point{topLeft.column.Value(), topLeft.line.Value()}); }
    /// Scrolls a line to a row of the pane, as far as the range allows.
    void PlaceLine(LineNumber line, int row) { ScrollTo(Position{FirstColumn(), line - row}); }
    void CentreLine(LineNumber line) { PlaceLine(line, VisibleRows() / 2); }
    /// Scrolls by the least amount that shows the cell.
    void ScrollIntoView(Position cell);
    /// For a command that has placed the view itself: the next `ScrollIntoView` does nothing.
    void SuppressScrollIntoView() { suppressed_ = true; }

    /// A point above or left of the text gives a cell of the first visible line or column.
    Position CellAt(Point point) const;
    Point CellToClient(Position cell) const;
    /// From edge to edge of the pane.
    Rect RowBounds(LineNumber line) const;

private:
    Size extent_;
    bool suppressed_ = false;
};

} // namespace jarv
