/*
 * Binds the clipboard and mark commands by wrapping small functions in layers. OnMark lets its
 * work run only when there is a mark, and OnMarkElse hands over to another command's handler when
 * there is none. The result is then wrapped by Editing, Copying or OnPane, which give it the form
 * that the table stores. The functions passed to OnMark can therefore take a mark for granted,
 * while those bound directly cannot.
 */
#include "editor/commands/BlockCommands.h"

#include "controls/FileDialog.h"
#include "editor/EditorFrame.h"
#include "editor/commands/FileCommands.h"
#include "editor/commands/Handlers.h"
#include "editor/commands/SignalCommands.h"
#include "editor/keys/KeyBindingMap.h"
#include "editor/view/EditorPane.h"
#include "editor/view/MdiChildWindow.h"
#include "kit/ui/KitApplication.h"
#include "text/services/StatusReporter.h"
#include "text/store/BlockOperations.h"
#include "text/store/Clipboard.h"
#include "text/store/ClipboardTransfer.h"
#include "text/store/Document.h"
#include "text/store/MarkedText.h"

namespace jarv {
namespace {

Clipboard& ClipboardOf(EditorPane& pane)
{
    return pane.Frame().GetClipboard();
}

/// False without a mark.
template <void (*work)(EditorPane&)>
bool OnMark(EditorPane& pane)
{
    // The missing mark is the only source of false: once the work has run the result is true,
    // whatever the work achieved.
    if (!pane.GetDocument().HasMark())
        return false;
    const WaitCursor wait;
    work(pane);
    return true;
}

template <void (*work)(EditorPane&), CommandId withoutMark>
bool OnMarkElse(EditorPane& pane)
{
    // The fallback runs only when there was no mark, never after the work. RunHandler keeps it
    // part of the running command, so it is not recorded as a second one.
    return OnMark<work>(pane) || pane.Context().RunHandler(withoutMark);
}

void EndTransfer(EditorPane& pane)
{
    // Whether a mark outlives a cut, copy or paste is the keymap's choice, so loading another
    // keymap can change it.
    if (pane.Context().Keymap().Flags().cutCopyRemovesMark)
        pane.GetDocument().ClearMark();
}

void MarkCut(EditorPane& pane)
{
    CutMark(pane.GetDocument(), ClipboardOf(pane));
    EndTransfer(pane);
}

void MarkCopy(EditorPane& pane)
{
    // When the copy gives false the mark stays, whatever the keymap says.
    if (CopyMarkToClipboard(pane.GetDocument(), ClipboardOf(pane)))
        EndTransfer(pane);
}

void MarkPaste(EditorPane& pane)
{
    PasteOverMark(pane.GetDocument(), ClipboardOf(pane));
    EndTransfer(pane);
}

void MarkDelete(EditorPane& pane)
{
    DeleteMark(pane.GetDocument());
    // Unlike cut and paste, deleting clears the mark without asking the keymap.
    pane.GetDocument().ClearMark();
}

/// An output window is copied whole.
CommandHandler Copying(bool (*copy)(EditorPane&))
{
    // The pane handler is built once, when the table is filled, and kept inside the lambda.
    return [onPane = OnPane(copy)](CommandContext& context) {
        if (MdiChildWindow* window = context.OtherWindow())
            window->CopyToClipboard();
        return onPane(context);
    };
}

void ClipboardPaste(EditorPane& pane)
{
    const WaitCursor wait;
    Paste(pane.GetDocument(), ClipboardOf(pane));
}

bool ClipboardPasteAndMark(EditorPane& pane)
{
    const WaitCursor wait;
    Paste(pane.GetDocument(), ClipboardOf(pane), ClipboardOf(pane).Kind());
    // Tells whether the clipboard holds text, not what became of the paste.
    return ClipboardOf(pane).HasText();
}

template <CaseChange change>
void MarkCase(Document& document)
{
    // No OnMark stands in front of this, so ChangeMarkCase is called without a mark too; the same
    // goes for FillMarkWithBlanks below.
    ChangeMarkCase(document, change);
}

template <FillExtent extent>
void MarkFillWithSpace(Document& document)
{
    FillMarkWithBlanks(document, extent);
}

void MarkShiftRight(EditorPane& pane)
{
    IndentMark(pane.GetDocument());
}

void MarkShiftLeft(EditorPane& pane)
{
    OutdentMark(pane.GetDocument());
}

template <Remark remark>
bool MarkMoveToCursor(EditorPane& pane)
{
    const WaitCursor wait;
    // A successful move ends the expression, so the refusal is shown only for a failed one.
    return MoveMarkToCursor(pane.GetDocument(), ClipboardOf(pane), remark) || Refuse(Text::InvalidMarkMove);
}

template <Remark remark>
bool MarkCopyToCursor(EditorPane& pane)
{
    const WaitCursor wait;
    return CopyMarkToCursor(pane.GetDocument(), ClipboardOf(pane), remark) || Refuse(Text::InvalidMarkCopy);
}

void MarkPrint(EditorPane& pane)
{
    // FilePrint's handler passes the frame the document and nothing about the mark; the mark only
    // decides here whether to print.
    if (pane.GetDocument().HasMark())
        pane.Context().RunHandler(CommandId::FilePrint);
}

// Only a failed write gives false. A missing document, a missing mark and a cancelled dialog all
// end in true, the first two after a message.
bool MarkWriteToFile(CommandContext& context)
{
    const Document* document = context.ActiveDocument();
    if (!document) {
        Report(Text::NoActiveDocument, ReportKind::HeldError);
    } else if (!document->HasMark()) {
        Refuse(Text::NothingMarked);
    } else if (const auto path = context.Frame().GetSaveAsDialog().Run(document->File().ShortName())) {
        const bool written = WriteMarkToFile(*document, *path);
        ReportWrite(written, *path);
        return written;
    }
    return true;
}

} // namespace

void BindBlockCommands(CommandTable& table)
{
    table.Bind(CommandId::ClipboardPaste, Editing(ClipboardPaste));
    table.Bind(CommandId::ClipboardPasteAndMark, Editing(ClipboardPasteAndMark));
    table.Bind(CommandId::MarkCut, Editing(OnMark<MarkCut>));
    table.Bind(CommandId::MarkCopy, Copying(OnMark<MarkCopy>));
    table.Bind(CommandId::MarkPaste, Editing(OnMark<MarkPaste>));
    table.Bind(CommandId::MarkDelete, Editing(OnMark<MarkDelete>));
    // Without a mark, the Ex forms turn to the handlers of LineCut, LineCopy, ClipboardPaste and
    // CharDelete, so those must be bound as well for the fallback to work.
    table.Bind(CommandId::MarkCutEx, Editing(OnMarkElse<MarkCut, CommandId::LineCut>));
    table.Bind(CommandId::MarkCopyEx, Copying(OnMarkElse<MarkCopy, CommandId::LineCopy>));
    table.Bind(CommandId::MarkPasteEx, Editing(OnMarkElse<MarkPaste, CommandId::ClipboardPaste>));
    table.Bind(CommandId::MarkDeleteEx, Editing(OnMarkElse<MarkDelete, CommandId::CharDelete>));

    table.Bind(CommandId::MarkCaseLower, Editing(MarkCase<CaseChange::Lower>));
    table.Bind(CommandId::MarkCaseUpper, Editing(MarkCase<CaseChange::Upper>));
    table.Bind(CommandId::MarkCaseTranspose, Editing(MarkCase<CaseChange::Toggle>));
    table.Bind(CommandId::MarkFillWithSpace, Editing(MarkFillWithSpace<FillExtent::WholeArea>));
    table.Bind(CommandId::MarkFillWithSpaceEx, Editing(MarkFillWithSpace<FillExtent::TextOnly>));
    table.Bind(CommandId::MarkShiftRight, Editing(OnMark<MarkShiftRight>));
    table.Bind(CommandId::MarkShiftLeft, Editing(OnMark<MarkShiftLeft>));
    table.Bind(CommandId::MarkMoveToCursor, Editing(MarkMoveToCursor<Remark::No>));
    table.Bind(CommandId::MarkMoveToCursorEx, Editing(MarkMoveToCursor<Remark::Yes>));
    table.Bind(CommandId::MarkCopyToCursor, Editing(MarkCopyToCursor<Remark::No>));
    table.Bind(CommandId::MarkCopyToCursorEx, Editing(MarkCopyToCursor<Remark::Yes>));
    table.Bind(CommandId::MarkTextReverse, NotYetImplemented);
    table.Bind(CommandId::MarkFillWithChar, NotYetImplemented);

    table.Bind(CommandId::MarkPrint, OnPane(MarkPrint));
    table.Bind(CommandId::MarkWriteToFile, MarkWriteToFile);
}

} // namespace jarv
