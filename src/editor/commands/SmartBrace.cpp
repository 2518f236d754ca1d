#include "editor/commands/SmartBrace.h"

#include "editor/CommandContext.h"
#include "editor/commands/Typing.h"
#include "text/services/Options.h"
#include "text/store/Braces.h"
#include "text/store/Document.h"

#include <algorithm>

namespace jarv {

namespace {

constexpr int BracesIndented = 1;

Column ColumnOf(const Document& document, CharPlace place)
{
    return document.LineAt(place.line).IndexToColumn(place.index);
}

bool IsClosedAlready(const Document& document, CharPlace open)
{
    const std::optional<CharPlace> close = ScanBraceForward(document, {open.line, open.index + 1}, '{', '}');
    return close && (close->line == open.line || ColumnOf(document, *close) == ColumnOf(document, open));
}

/// Types the closing brace at the cursor, and opens a line for the body above it.
void CloseBlock(Document& document)
{
    document.CurrentLine().TypeChar('}');
    document.InsertEmptyLine();
    AutoIndent(document);
}

/// The brace moves one tab stop in; the body and the closing brace line up with it.
void IndentLoneBrace(CommandContext& context, Document& document, CharPlace brace)
{
    CursorLine line = document.CurrentLine();
    const bool endsLine = !line.IsWithinLine();
    line.SetCursor(brace.index);
    line.DeleteChars();
    AutoIndent(document);
    context.RunHandler(CommandId::Tab);
    line.TypeChar('{');
    NewIndentedLine(document);
    if (endsLine)
        CloseBlock(document);
}

/// The body and the closing brace stand one tab stop in from the statement.
void IndentBodyAndBrace(CommandContext& context, Document& document)
{
    const bool endsLine = !document.CurrentLine().IsWithinLine();
    NewIndentedLine(document);
    context.RunHandler(CommandId::Tab);
    if (endsLine) {
        CloseBlock(document);
        context.RunHandler(CommandId::Tab);
    }
}

/// The closing brace stands under the statement.
void IndentBody(CommandContext& context, Document& document, CharPlace brace)
{
    const bool closed = IsClosedAlready(document, brace);
    NewIndentedLine(document);
    if (!closed)
        CloseBlock(document);
    context.RunHandler(CommandId::Tab);
}

} // namespace

bool SmartBrace(CommandContext& context, Document& document)
{
    // In overwrite mode Enter makes no line, and the closing brace would land on the text below.
    if (!TheOptions->SmartBrace || !TheOptions->InsertMode)
        return false;

    const TextLine line = document.CurrentLine().Line();
    const CharPlace brace{document.CurrentLineNumber(), std::min(document.CursorIndex(), line.End()) - 1};
    if (brace.index < 0 || line.CharAt(brace.index) != '{')
        return false;

    if (TheOptions->SmartBraceMode != BracesIndented)
        IndentBody(context, document, brace);
    else if (brace.index == static_cast<int>(line.Indentation().size()))
        IndentLoneBrace(context, document, brace);
    else
        IndentBodyAndBrace(context, document);
    return true;
}

} // namespace jarv
