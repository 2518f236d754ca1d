#pragma once

#include <string>
#include <string_view>

namespace jarv {
class Document;
}

namespace jarv::test {

// A drawing is a document's lines, separated by '\n', with these signs among the text:
//
//     |     the cursor                    «  »   a stream mark, from its anchor to its end
//     ~     a cell of virtual space       ‹  ›   a stream mark made with Shift
//     ¶     starts the virtual line,      ⌜  ⌟   a column mark
//           where something is on it      ⟦  ⟧   a mark of whole lines
//
// Signs at one place come in the order anchor, cursor, end: "a«|bc»" and "a«bc|»".

std::string Draw(const Document& document);

/// The text alone, each line ended by '\n'.
std::string TextOfDrawing(std::string_view drawing);
/// Gives a document that holds that text the cursor and the finished mark, with nothing to undo.
void PlaceAsDrawn(Document& document, std::string_view drawing);

} // namespace jarv::test
