#include "editor/commands/Typing.h"

#include "editor/commands/Handlers.h"
#include "editor/commands/SmartBrace.h"
#include "editor/keys/KeyBindingMap.h"
#include "editor/view/EditorPane.h"
#include "text/services/Options.h"
#include "text/store/BlockOperations.h"
#include "text/store/Document.h"

#include <optional>

namespace jarv {

namespace {

std::optional<TextLine> TextLineAbove(const Document& document)
{
    for (LineNumber number = document.CurrentLineNumber() - 1; number >= 0; --number) {
        if (const TextLine line = document.LineAt(number); !line.IsAllBlank())
            return line;
    }
    return std::nullopt;
}

void Enter(EditorPane& pane)
{
    if (TheOptions->InsertMode)
        TypeOverMark(pane);
    if (!SmartBrace(pane.Context(), pane.GetDocument()))
        NewIndentedLine(pane.GetDocument());
}

void EnterOpen(Document& document)
{
    const LineNumber line = document.CurrentLineNumber();
    NewIndentedLine(document);
    document.GotoLine(line);
    document.CurrentLine().CursorToEnd();
}

void EnterNext(Document& document)
{
    if (document.CurrentLine().IsWithinLine())
        document.CurrentLine().CursorToEnd();
    document.NewLine(/*forced=*/true);
    AutoIndent(document);
}

void EnterLine(EditorPane& pane)
{
    if (TheOptions->InsertMode)
        TypeOverMark(pane);
    pane.GetDocument().NewLine();
}

void Backspace(Document& document)
{
    document.CurrentLine().Backspace();
}

void BackspaceEx(Document& document)
{
    CursorLine line = document.CurrentLine();
    if (!line.IsStartOfLine()) {
        line.Backspace();
    } else if (document.LineUp()) {
        line.CursorToEnd();
        document.JoinLine();
    }
}

} // namespace

void TypeOverMark(EditorPane& pane)
{
    Document& document = pane.GetDocument();
    if (pane.Context().Keymap().Flags().keyPressRemovesMark && document.HasMark()) {
        DeleteMark(document);
        document.ClearMark();
    }
}

void AutoIndent(Document& document)
{
    const std::optional<TextLine> above = TheOptions->SmartIndent ? TextLineAbove(document) : std::nullopt;
    if (!above)
        return;
    const std::string indentation{above->Indentation()};
    const Column column = above->IndexToColumn(CharIndex{static_cast<int>(indentation.size())});

    // An empty line stays empty, and the virtual line virtual: the cursor waits in virtual space.
    CursorLine line = document.CurrentLine();
    if (TheOptions->InsertMode && line.Length() > 0 && line.Line().Indentation() != indentation) {
        line.CursorToStart();
        line.ReplaceChars(static_cast<int>(line.Line().Indentation().size()), indentation);
    }
    line.SetCursorColumn(column);
}

void NewIndentedLine(Document& document)
{
    document.NewLine();
    AutoIndent(document);
}

bool WrapAtMargin(Document& document, char typed)
{
    CursorLine line = document.CurrentLine();
    const CharIndex cursor = line.CursorIndex();
    if (cursor < TheOptions->WrapColumn || line.IsStartOfLine())
        return false;

    const bool insideText = line.IsWithinLine();
    const CharIndex breakAt = WrapIndex(line.Line(), cursor, TheOptions->WrapColumn);
    line.SetCursor(breakAt);
    NewIndentedLine(document);

    const int carried = cursor - breakAt;
    if (!insideText)
        line.CursorToEnd();
    else if (typed != ' ' || carried != 1)
        line.CursorRight(carried);
    return true;
}

void BindTypingCommands(CommandTable& table)
{
    table.Bind(CommandId::Enter, Editing(Enter));
    table.Bind(CommandId::EnterOpen, Editing(EnterOpen));
    table.Bind(CommandId::EnterNext, Editing(EnterNext));
    table.Bind(CommandId::EnterLine, Editing(EnterLine));
    table.Bind(CommandId::Backspace, Editing(Backspace));
    table.Bind(CommandId::BackspaceEx, Editing(BackspaceEx));
}

} // namespace jarv
