/*
 * Deletes, cuts, copies, reverses, recases and wraps text on the cursor's line, and switches
 * automatic wrapping on or off. Commands that touch only text take the document, while those that
 * also need the clipboard take the pane and reach it through the frame. The cut commands copy
 * first and delete second. Binding through `Editing` refuses a read-only document before a
 * function here starts.
 */
#include "editor/commands/LineCommands.h"

#include "controls/bars/StatusPanel.h"
#include "editor/EditorFrame.h"
#include "editor/commands/Handlers.h"
#include "editor/commands/Reflow.h"
#include "editor/commands/Typing.h"
#include "editor/view/EditorPane.h"
#include "text/services/Options.h"
#include "text/store/BlockOperations.h"
#include "text/store/Clipboard.h"
#include "text/store/ClipboardTransfer.h"
#include "text/store/Document.h"

namespace jarv {
namespace {

void LineDelete(Document& document)
{
    document.CurrentLineForEdit();
    document.DeleteLines(1);
}

void LineDeleteEnd(Document& document)
{
    document.CurrentLineForEdit().DeleteToEnd();
}

void LineDeleteStart(Document& document)
{
    document.CurrentLineForEdit().DeleteToStart();
}

void LineDeleteEndEx(Document& document)
{
    // At the end of the line there is nothing left to delete, so the next line is joined on
    // instead. Pressed twice inside a line, the command first clears the rest and then joins.
    if (document.CurrentLineForEdit().IsEndOfLine())
        document.JoinLine();
    else
        LineDeleteEnd(document);
}

void LineCopy(EditorPane& pane)
{
    pane.GetDocument().CurrentLineForEdit();
    CopyLineToClipboard(pane.GetDocument(), pane.Frame().GetClipboard());
}

void LineCut(EditorPane& pane)
{
    // The copy has to come first: after the deletion the cursor's line is no longer the one to be
    // copied.
    LineCopy(pane);
    LineDelete(pane.GetDocument());
}

void CopyPart(EditorPane& pane, std::string_view text)
{
    // An empty part leaves the clipboard alone, so a cut at the very start or end of a line does
    // not wipe out what was copied earlier.
    if (!text.empty())
        pane.Frame().GetClipboard().PutText(text, MarkKind::Columns);
}

void LineCutEnd(EditorPane& pane)
{
    CursorLine line = pane.GetDocument().CurrentLineForEdit();
    CopyPart(pane, line.Line().From(line.CursorIndex()));
    line.DeleteToEnd();
}

void LineCutEndEx(EditorPane& pane)
{
    // A join puts nothing on the clipboard; only the other branch does.
    if (pane.GetDocument().CurrentLineForEdit().IsEndOfLine())
        pane.GetDocument().JoinLine();
    else
        LineCutEnd(pane);
}

void LineCutStart(EditorPane& pane)
{
    CursorLine line = pane.GetDocument().CurrentLineForEdit();
    CopyPart(pane, line.Line().Before(line.CursorIndex()));
    line.DeleteToStart();
}

void LineTextReverse(Document& document)
{
    CursorLine line = document.CurrentLineForEdit();
    const std::string_view text = line.Text();
    // The reversed text is a string of its own, complete before `Rewrite` starts, so the line can
    // change without disturbing it. "abc" becomes "cba".
    line.Rewrite({CharIndex{0}, line.Line().End()}, std::string{text.rbegin(), text.rend()});
}

// The change is a template argument, so that each instance is a plain function that `Editing` can
// take.
template <CaseChange change>
void LineCase(Document& document)
{
    CursorLine line = document.CurrentLineForEdit();
    line.Rewrite({CharIndex{0}, line.Line().End()}, WithCase(line.Text(), change));
}

void LineWrap(Document& document)
{
    // Wrapping works from the cursor, which therefore goes to the end of the line for a while. The
    // old position is put back as line and column, so it does not follow words that were wrapped
    // to the next line.
    const Position cursor = document.CursorPosition();
    document.CurrentLineForEdit().CursorToEnd();
    WrapAtMargin(document, ' ');
    document.PlaceCursor(cursor);
}

void LineWrapMarkedArea(Document& document)
{
    // Without a mark nothing happens, but the command still succeeds, as it returns nothing.
    if (document.HasMark())
        ReflowMarkedLines(document);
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
    // Copying is bound with `OnPane`, so unlike the cuts it is not refused for a read-only
    // document.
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
