#pragma once

#include <string>
#include <string_view>

namespace jarv {

class Document;

/// Deletes the marked text and leaves the cursor where it was cut out. The mark itself stays.
void DeleteMark(Document& document);

enum class CaseChange { Lower, Upper, Toggle };

std::string WithCase(std::string_view text, CaseChange change);
void ChangeMarkCase(Document& document, CaseChange change);

enum class FillExtent { TextOnly, WholeArea };

void FillMarkWithBlanks(Document& document, FillExtent extent);

// Shift the marked text by one tab stop, with a tab or with blanks as the option `UseTabs` says.
void IndentMark(Document& document);
void OutdentMark(Document& document);

} // namespace jarv
