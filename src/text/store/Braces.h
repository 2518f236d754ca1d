#pragma once

#include "text/store/TextLine.h"

#include <optional>

namespace jarv {

class Document;

bool IsOpeningBrace(char character);
bool IsClosingBrace(char character);

/// The partner of the brace under the cursor. Braces in strings and comments count like any other.
std::optional<CharPlace> MatchBrace(const Document& document);

/// The first `close` at or after that place which no `open` from there on accounts for.
std::optional<CharPlace> ScanBraceForward(const Document& document, CharPlace from, char open, char close);

} // namespace jarv
