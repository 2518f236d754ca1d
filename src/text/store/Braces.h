#pragma once

#include "text/store/Position.h"

#include <optional>

namespace jarv {

class Document;

/// A character of a document.
struct CharPlace {
    LineNumber line;
    CharIndex index;
};

bool IsOpeningBrace(char character);
bool IsClosingBrace(char character);

/// The partner of the brace under the cursor. Braces in strings and comments count like any other.
std::optional<CharPlace> MatchBrace(const Document& document);

/// The first `close` at or after that place which no `open` from there on accounts for.
std::optional<CharPlace> ScanBraceForward(const Document& document, CharPlace from, char open, char close);

} // namespace jarv
