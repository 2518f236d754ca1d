#pragma once

#include "editor/view/EditorPane.h"
#include "support/EditorTest.h"
#include "text/store/Document.h"

#include <ostream>
#include <string>

namespace jarv {

inline void PrintTo(const Position& position, std::ostream* out)
{
    *out << "line " << position.line.Value() << ", column " << position.column.Value();
}

} // namespace jarv

namespace jarv::test {

constexpr Position Cell(int line, int column)
{
    return {Column{column}, LineNumber{line}};
}

/// "line 1\n" and so on.
inline std::string NumberedLines(int count)
{
    std::string text;
    for (int number = 1; number <= count; ++number)
        text += "line " + std::to_string(number) + '\n';
    return text;
}

/// The fixture of tests that look at where things are in the active pane.
class PaneTest : public EditorTest {
protected:
    ViewGeometry& View() { return Pane().Geometry(); }
    Position TopLeft() { return {View().FirstColumn(), View().FirstLine()}; }
    Position Cursor() { return Doc().CursorPosition(); }

    /// A pixel just inside the top left corner of a cell, in the active pane or another.
    Point PointOf(Position cell) { return PointOf(cell, Pane()); }
    static Point PointOf(Position cell, EditorPane& pane)
    {
        const Point corner = pane.Geometry().CellToClient(cell);
        return {corner.x + 1, corner.y + 1};
    }

    void PutCursor(Position cell)
    {
        Doc().GotoLine(cell.line);
        Doc().CurrentLine().SetCursorColumn(cell.column);
        Run(CommandId::ScreenUpdate);
    }
};

} // namespace jarv::test
