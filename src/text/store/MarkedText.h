#pragma once

#include "text/store/TextMark.h"
#include "text/store/Words.h"

#include <optional>
#include <string>

namespace jarv {

class Document;

/// The marked lines that exist, which may be none. Part of the virtual line can be marked, but not the whole.
LineRange MarkedLines(const Document& document);
/// Without the last line of a stream that ends where that line starts: nothing of it is marked.
LineRange LinesWithMarkedText(const Document& document);

/// The characters of one of its lines that a mark covers. Only for a column mark, or a stream within one
/// line, can they reach into virtual space.
IndexRange MarkedRange(const TextMark& mark, LineNumber number, TextLine line);
/// Those characters, with blanks for virtual space.
std::string MarkedPart(const Document& document, LineNumber number);

/// The word or the quoted string at the cursor.
std::optional<std::string> WordText(const Document& document);
/// With a mark, its text if it is part of one line, and else nothing. Without a mark, `WordText`.
std::optional<std::string> MarkedOrWordText(const Document& document);

/// A failure is reported on the status line.
bool WriteMarkToFile(const Document& document, const std::string& path);

} // namespace jarv
