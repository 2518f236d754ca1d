#pragma once

#include "text/store/Words.h"

#include <optional>
#include <string>

namespace jarv {

class Document;
struct TextMark;

/// The characters of one of its lines that a mark covers. Only for a column mark, or a stream within one
/// line, can they reach into virtual space.
IndexRange MarkedRange(const TextMark& mark, LineNumber number, TextLine line);
/// Those characters, with blanks for virtual space.
std::string MarkedPart(const Document& document, LineNumber line);

/// The word or the quoted string at the cursor.
std::optional<std::string> WordText(const Document& document);
/// With a mark, its text if it is part of one line, and else nothing. Without a mark, `WordText`.
std::optional<std::string> MarkedOrWordText(const Document& document);

/// A failure is reported on the status line.
bool WriteMarkToFile(const Document& document, const std::string& path);

} // namespace jarv
