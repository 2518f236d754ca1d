#include "editor/commands/LineCommands.h"

#include "controls/bars/StatusPanel.h"
#include "editor/EditorFrame.h"
#include "editor/commands/Handlers.h"
#include "editor/commands/Typing.h"
#include "editor/view/EditorPane.h"
#include "text/services/Options.h"
#include "text/store/BlockOperations.h"
#include "text/store/Clipboard.h"
#include "text/store/ClipboardTransfer.h"
#include "text/store/Document.h"

#include <utility>

namespace jarv {
namespace {

void LineDelete(Document& document)
{
    document.DeleteLines(1);
}

void LineDeleteEnd(Document& document)
{
    document.CurrentLine().DeleteToEnd();
}

void LineDeleteStart(Document& document)
{
    document.CurrentLine().DeleteToStart();
}

void LineDeleteEndEx(Document& document)
{
    if (document.CurrentLine().IsEndOfLine())
        document.JoinLine();
    else
        LineDeleteEnd(document);
}

void LineCopy(EditorPane& pane)
{
    CopyLineToClipboard(pane.GetDocument(), pane.Frame().GetClipboard());
}

void LineCut(EditorPane& pane)
{
    LineCopy(pane);
    LineDelete(pane.GetDocument());
}

void CopyPart(EditorPane& pane, std::string_view text)
{
    if (!text.empty())
        pane.Frame().GetClipboard().PutText(text, MarkKind::Columns);
}

void LineCutEnd(EditorPane& pane)
{
    CursorLine line = pane.GetDocument().CurrentLine();
    CopyPart(pane, line.Line().From(line.CursorIndex()));
    line.DeleteToEnd();
}

void LineCutEndEx(EditorPane& pane)
{
    if (pane.GetDocument().CurrentLine().IsEndOfLine())
        pane.GetDocument().JoinLine();
    else
        LineCutEnd(pane);
}

void LineCutStart(EditorPane& pane)
{
    CursorLine line = pane.GetDocument().CurrentLine();
    CopyPart(pane, line.Line().Before(line.CursorIndex()));
    line.DeleteToStart();
}

void LineTextReverse(Document& document)
{
    CursorLine line = document.CurrentLine();
    const std::string_view text = line.Text();
    line.Rewrite({CharIndex{0}, line.Line().End()}, std::string{text.rbegin(), text.rend()});
}

template <CaseChange change>
void LineCase(Document& document)
{
    CursorLine line = document.CurrentLine();
    line.Rewrite({CharIndex{0}, line.Line().End()}, WithCase(line.Text(), change));
}

void WrapOnce(Document& document)
{
    document.CurrentLine().CursorToEnd();
    WrapAtMargin(document, ' ');
}

void LineWrap(Document& document)
{
    const Position cursor = document.CursorPosition();
    WrapOnce(document);
    document.PlaceCursor(cursor);
}

/// Wraps the current line, and then that many times joins the next line to what is left and wraps again.
void Reflow(Document& document, int joins)
{
    CursorLine line = document.CurrentLine();
    WrapOnce(document);
    for (; joins > 0 && document.CurrentLineNumber() + 1 < document.VirtualLine(); --joins) {
        line.CursorToEnd();
        if (!line.Text().ends_with(' '))
            line.InsertText(" ");
        document.JoinLine();
        WrapOnce(document);
    }
    WrapOnce(document);
}

void LineWrapMarkedArea(Document& document)
{
    if (!document.HasMark())
        return;
    const Position cursor = document.CursorPosition();
    const LineRange lines = document.Mark().Lines();
    const bool spareLastLine = document.Mark().IsStream() && cursor.column != 0;
    document.ClearMark();
    document.PlaceCursor(lines.first, CharIndex{0});

    // In overwrite mode a wrap would only step down, and the joins would run on beyond the mark.
    const bool insertMode = std::exchange(TheOptions->InsertMode, true);
    Reflow(document, lines.last - lines.first - (spareLastLine ? 1 : 0));
    TheOptions->InsertMode = insertMode;
    document.PlaceCursor(cursor);
}

bool SetLineWrap(CommandContext& context, bool wrap)
{
    TheOptions->LineWrap = wrap;
    context.Frame().GetStatusPanel().ShowWrap(wrap);
    Report(Text::LineWrapState, ReportKind::Information, wrap ? "On" : "Off");
    return true;
}

} // namespace

void BindLineCommands(CommandTable& table)
{
    table.Bind(CommandId::LineDelete, Editing(LineDelete));
    table.Bind(CommandId::LineDeleteEnd, Editing(LineDeleteEnd));
    table.Bind(CommandId::LineDeleteEndEx, Editing(LineDeleteEndEx));
    table.Bind(CommandId::LineDeleteStart, Editing(LineDeleteStart));
    table.Bind(CommandId::LineCopy, OnPane(LineCopy));
    table.Bind(CommandId::LineCut, Editing(LineCut));
    table.Bind(CommandId::LineCutEnd, Editing(LineCutEnd));
    table.Bind(CommandId::LineCutEndEx, Editing(LineCutEndEx));
    table.Bind(CommandId::LineCutStart, Editing(LineCutStart));
    table.Bind(CommandId::LineTextReverse, Editing(LineTextReverse));
    table.Bind(CommandId::LineCaseLower, Editing(LineCase<CaseChange::Lower>));
    table.Bind(CommandId::LineCaseUpper, Editing(LineCase<CaseChange::Upper>));
    table.Bind(CommandId::LineCaseTranspose, Editing(LineCase<CaseChange::Toggle>));
    table.Bind(CommandId::LineWrap, Editing(LineWrap));
    table.Bind(CommandId::LineWrapMarkedArea, Editing(LineWrapMarkedArea));
    table.BindSwitch(
        CommandId::LineWrapSet, [](CommandContext&) { return TheOptions->LineWrap; }, SetLineWrap);
}

} // namespace jarv
