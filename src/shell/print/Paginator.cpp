/*
 * Turns a range of document lines into pages of text rows that match the paper's cells. The
 * constructor settles the range, next_ up to but not including end_, and NextPage moves next_ on
 * until the page is full or the range ends. Another copy needs a new Paginator, for nothing winds
 * next_ back.
 */
#include "shell/print/Paginator.h"

#include "text/services/Options.h"
#include "text/store/Document.h"

#include <algorithm>

namespace jarv {

namespace {

bool IsControlCharacter(char c)
{
    // Without the cast, a byte from 0x80 up would be negative where char is signed, and would
    // count as a control character.
    return static_cast<unsigned char>(c) < ' ' || c == '\x7F';
}

/// One character for each cell of the paper.
std::string PrintedText(std::string_view line)
{
    std::string cells;
    for (const char c : line) {
        if (TheOptions->PrintFilter && IsControlCharacter(c))
            cells += ' ';
        else if (c == '\t')
            cells.resize(
                static_cast<std::size_t>(NextTabStop(Column{static_cast<int>(cells.size())}).Value()), ' ');
        else
            cells += c;
    }
    return cells;
}

} // namespace

Paginator::Paginator(const Document& document, const PrintChoice& choice, Size pageCells)
    : document_(document),
      columns_(static_cast<std::size_t>(pageCells.width)),
      rows_(static_cast<std::size_t>(pageCells.height)),
      end_(document.VirtualLine())
{
    if (choice.range == PrintChoice::Range::Selection) {
        const LineRange marked = document.Mark().Lines();
        next_ = marked.first;
        end_ = std::min(end_, marked.last + 1);
    } else if (choice.range == PrintChoice::Range::Pages) {
        // Page numbers count document lines here, not folded rows: with 60 rows, pages 2 to 3 are
        // the lines of value 60 to 179.
        next_ = LineNumber{(choice.fromPage - 1) * pageCells.height};
        end_ = std::min(end_, LineNumber{choice.toPage * pageCells.height});
    }
}

std::vector<std::string> Paginator::NextPage()
{
    std::vector<std::string> page;
    for (; !AtEnd(); ++next_) {
        const std::string text = PrintedText(document_.LineAt(next_).Text());
        const bool folded = text.size() >= columns_;
        // A folded line is not split between pages. The first line is taken whatever the room, or
        // a page of one row would stay empty and next_ would never move.
        if (!page.empty() && page.size() + (folded ? 2 : 1) > rows_)
            break;
        page.push_back(text.substr(0, columns_));
        if (folded)
            page.push_back(text.substr(columns_, columns_));
    }
    return page;
}

} // namespace jarv
