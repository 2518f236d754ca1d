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

/// The statement's, which is where the line's own text starts.
Column IndentationOf(const Document& document, LineNumber line)
{
    const TextLine text = document.LineAt(line);
    return text.IndexToColumn(CharIndex{static_cast<int>(text.Indentation().size())});
}

/// Whether the '}' that matches stands on the brace's own line, under the brace, or where this layout puts
/// the closing brace. A match further left is an outer block's, and this one is still open.
bool IsClosedAlready(const Document& document, CharPlace open, Column closing)
{
    const std::optional<CharPlace> close = ScanBraceForward(document, {open.line, open.index + 1}, '{', '}');
    if (!close)
        return false;
    const Column column = ColumnOf(document, *close);
    return close->line == open.line || column == ColumnOf(document, open) || column == closing;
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
    const bool leftOpen =
        !line.IsWithinLine() && !IsClosedAlready(document, brace, ColumnOf(document, brace));
    line.SetCursor(brace.index);
    line.DeleteChars();
    AutoIndent(document);
    context.RunHandler(CommandId::Tab);
    line.TypeChar('{');
    NewIndentedLine(document);
    if (leftOpen)
        CloseBlock(document);
}

/// The body and the closing brace stand one tab stop in from the statement.
void IndentBodyAndBrace(CommandContext& context, Document& document, CharPlace brace)
{
    const Column body = NextTabStop(IndentationOf(document, brace.line));
    const bool leftOpen = !document.CurrentLine().IsWithinLine() && !IsClosedAlready(document, brace, body);
    NewIndentedLine(document);
    context.RunHandler(CommandId::Tab);
    if (leftOpen) {
        CloseBlock(document);
        context.RunHandler(CommandId::Tab);
    }
}

/// The closing brace stands under the statement.
void IndentBody(CommandContext& context, Document& document, CharPlace brace)
{
    const bool closed = IsClosedAlready(document, brace, IndentationOf(document, brace.line));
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
        IndentBodyAndBrace(context, document, brace);
    return true;
}

} // namespace jarv
