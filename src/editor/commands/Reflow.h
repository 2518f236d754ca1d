#pragma once

namespace jarv {

class Document;

/// Makes one paragraph of the lines that hold some of the mark, broken at blanks to fit within `WrapColumn`,
/// and removes the mark. The cursor keeps its place in the text.
void ReflowMarkedLines(Document& document);

} // namespace jarv
