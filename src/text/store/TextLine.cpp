/*
 * Converts between the bytes of a line and the screen columns they fill, and cuts ranges out of
 * its text. Beyond the text both conversions go on one for one, so an index in virtual space
 * survives the way to a column and back.
 */
#include "text/store/TextLine.h"

#include "text/services/Options.h"

#include <algorithm>

namespace jarv {
namespace {

constexpr CharIndex EndOfVirtualSpace{1023};

Column ColumnAfter(Column column, char character)
{
    return character == '\t' ? NextTabStop(column) : column + 1;
}

} // namespace

char TextLine::CharAt(CharIndex index) const
{
    return index >= 0 && index < Length() ? text_[index.Value()] : '\0';
}

Column TextLine::IndexToColumn(CharIndex index) const
{
    Column column;
    for (const char character : Before(index))
        column = ColumnAfter(column, character);
    return column + std::max(index - End(), 0);
}

CharIndex TextLine::ColumnToIndex(Column column) const
{
    CharIndex index;
    Column reached;
    // With a TabSize of 8 and a tab before "a", column 3 gives index 1, as the tab takes `reached`
    // from 0 to 8. Column 10 gives 3: two characters and one virtual cell.
    for (; reached < column && index < Length(); ++index)
        reached = ColumnAfter(reached, text_[index.Value()]);
    return index + std::max(column - reached, 0);
}

CharIndex TextLine::Reachable(CharIndex index) const
{
    return std::clamp(index, CharIndex{0}, std::max(End(), EndOfVirtualSpace));
}

std::string_view TextLine::Between(CharIndex start, CharIndex end) const
{
    // substr throws for a start beyond the text, so the start is clamped first. A range that ends
    // before it starts gives nothing.
    start = std::clamp(start, CharIndex{0}, End());
    return text_.substr(start.Value(), std::max(end - start, 0));
}

std::string TextLine::Padded(CharIndex start, CharIndex end) const
{
    std::string text{Between(start, end)};
    text.resize(std::max(end - start, 0), ' ');
    return text;
}

std::string_view TextLine::Indentation() const
{
    // In an all-blank line nothing is found, and substr up to npos takes the whole text, which
    // IsAllBlank relies on.
    return text_.substr(0, text_.find_first_not_of(" \t\n"));
}

Column NextTabStop(Column column)
{
    const int size = TheOptions->TabSize;
    return Column{size * (column.Value() / size + 1)};
}

Column PreviousTabStop(Column column)
{
    const int size = TheOptions->TabSize;
    // With a TabSize of 8, column 17 goes to 8, not to 16. The size is a divisor and must not be
    // 0.
    return Column{size * std::max(column.Value() / size - 1, 0)};
}

} // namespace jarv
