#pragma once

#include "kit/ui/KitPrinter.h"
#include "text/store/Position.h"

#include <string>
#include <vector>

namespace jarv {

class Document;

/// Cuts the chosen part of a document into the pages of one copy.
class Paginator {
public:
    Paginator(const Document& document, const PrintChoice& choice, Size pageCells);

    bool AtEnd() const { return next_ >= end_; }
    /// A line too long for its row is folded once; what does not fit in the second row is left out.
    std::vector<std::string> NextPage();

private:
    const Document& document_;
    std::size_t columns_;
    std::size_t rows_;
    LineNumber next_;
    LineNumber end_;
};

} // namespace jarv
