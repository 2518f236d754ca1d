/*
 * Carries out the commands on whole files: opening, saving, closing, printing, reloading and the
 * read-only and backup switches. A handler takes its document, pane or window from the context,
 * settles the questions that could stop it, and leaves the work itself to the frame, the window or
 * the document's file. Outcomes are shown as status messages or message boxes, while the result
 * tells the dispatcher whether the command was carried out. Commands that close something also
 * suppress the refresh of the pane.
 */
#include "editor/commands/FileCommands.h"

#include "controls/FileDialog.h"
#include "controls/bars/StatusPanel.h"
#include "editor/CommandContext.h"
#include "editor/CommandTable.h"
#include "editor/EditorFrame.h"
#include "editor/commands/SignalCommands.h"
#include "editor/view/DocumentWindow.h"
#include "kit/ui/KitApplication.h"
#include "text/files/Paths.h"
#include "text/services/Options.h"
#include "text/store/Document.h"

namespace jarv {
namespace {

bool FileNew(CommandContext& context)
{
    context.Frame().NewDocument();
    return true;
}

bool FileName(CommandContext& context)
{
    context.SuppressRefresh();
    // A modified notes.txt is shown as notes.txt*.
    if (const Document* document = context.ActiveDocument())
        Report(document->File().Name() + (document->IsModified() ? "*" : ""));
    else
        Refuse("No file currently loaded!");
    return true;
}

bool FileOpen(CommandContext& context)
{
    const auto paths = context.Frame().GetOpenDialog().RunForSeveral();
    for (const std::string& path : paths) {
        // Names are reported only when several files were chosen, and only for those that could be
        // read.
        if (context.Frame().OpenDocument(path, 0, TheOptions->FileReadOnly) && paths.size() > 1)
            FileName(context);
    }
    // One chosen file is enough for true, even if it could not be read; false means that the
    // dialog gave none.
    return !paths.empty();
}

bool FileClose(CommandContext& context)
{
    MdiChildWindow* window = context.Frame().ActiveWindow();
    if (!window || !context.Frame().CloseChildWindow(*window))
        return false;
    // Reached only when the window has really gone; if the user kept it, the refresh goes ahead.
    context.SuppressRefresh();
    return true;
}

bool FileSave(CommandContext& context)
{
    Document* document = context.ActiveDocument();
    if (!document)
        return Refuse(Text::NoActiveDocument);
    // Comes before the save, which would put a missing file back and hide that it was gone.
    document->File().NoticeIfGone();
    return context.SaveCurrentDocument();
}

/// Replacing its own file loses what the load left out, and what another program has written since.
bool MayReplaceWith(const DocumentFile& file, const std::string& path)
{
    // The first case that fits decides alone: another file gets the plain question, then comes the
    // document's own file if it was cut short, then an outside change, and the plain question
    // again if neither applies.
    if (!file.IsItsFile(path))
        return AskToReplace(path);
    if (file.WasCutShort())
        return ShowMessageBox(LoadFormattedMessage(Text::AskReplaceCutShort, file.ShortName()),
                              ApplicationTitle, MessageStyle::YesNo) == Answer::Yes;
    return file.HasOutsideChange(path) ? file.MayWriteOverFile(path) : AskToReplace(path);
}

bool FileSaveAs(CommandContext& context)
{
    EditorPane* pane = context.ActivePane();
    if (!pane)
        return Refuse(Text::NoActiveDocument);

    const DocumentFile& file = pane->GetDocument().File();
    const PathParts parts(file.Name());
    // Lives until the handler returns, so it covers both the dialog and the save.
    const DirectoryGuard directory(parts.dir);
    // The callback may hold the file by reference because the dialog is finished before this
    // handler returns.
    const auto path = context.Frame().GetSaveAsDialog().Run(
        parts.nameExt, [&file](const std::string& chosen) { return MayReplaceWith(file, chosen); });
    if (!path)
        return false;
    const bool saved = pane->Window().SaveAs(*path);
    // Both outcomes of a save are reported here; a cancelled dialog has already returned without a
    // message.
    ReportWrite(saved, *path);
    return saved;
}

bool SaveAll(CommandContext& context, bool onlyNamed)
{
    for (DocumentWindow* window : DocumentWindowsOf(context.Frame())) {
        const Document& document = window->GetDocument();
        // Skips a document that is both unmodified and read-only; an unmodified writable one is
        // still saved. With onlyNamed, documents without a name are left out as well.
        if ((document.File().HasName() || !onlyNamed) && (document.IsModified() || !document.IsReadOnly()))
            context.Frame().SaveDocumentAndReport(*window);
    }
    // True whatever the single saves gave, since each one reports for itself.
    return true;
}

bool FilePrint(CommandContext& context)
{
    const Document* document = context.ActiveDocument();
    if (document)
        context.Frame().Print(*document);
    return document != nullptr;
}

bool FileExit(CommandContext& context)
{
    KitMdiFrame& frame = context.Frame().Window();
    // Posted and not called directly, so that the frame closes after this command has returned and
    // not while the dispatcher is still inside it.
    frame.Post([&frame] { frame.Close(); });
    context.SuppressRefresh();
    return true;
}

bool FileReloadCurrent(CommandContext& context)
{
    EditorPane* pane = context.ActivePane();
    if (!pane)
        return false;
    const Document& document = pane->GetDocument();
    // The question comes only when the option is on and there are changes to lose. Any answer but
    // Yes leaves the document alone.
    if (TheOptions->CheckOnReload && document.IsModified()) {
        const std::string question = LoadFormattedMessage(Text::AskReloadModified, document.File().Name());
        if (ShowMessageBox(question, ErrorCaption, MessageStyle::YesNo) != Answer::Yes)
            return false;
    }
    // Set up after the question, so that the wait cursor does not cover the message box.
    const WaitCursor wait;
    return pane->ReloadFile();
}

bool FileInsertAtCursor(CommandContext& context)
{
    if (!context.ActivePane())
        return Refuse(Text::NoActiveDocument);
    // The missing pane was reported above because DocumentForEdit is silent about it; a read-only
    // document it explains itself.
    if (!context.DocumentForEdit())
        return false;
    Report(Text::SelectFileName, ReportKind::Information, "text", "inserted.");
    const auto path = context.Frame().GetOpenDialog().Run();
    return path && context.InsertFileAtCursor(*path, false);
}

bool FileBackupWrite(CommandContext& context)
{
    Document* document = context.ActiveDocument();
    if (!document)
        return false;
    Report(Text::BackupStarted);
    document->File().Backup();
    return true;
}

bool FileTouch(CommandContext& context)
{
    Document* document = context.ActiveDocument();
    if (!document)
        return Refuse(Text::NoActiveDocument);
    const std::optional<TouchResult> result = document->File().Touch();
    // Without a result the command ends with no message from here. The other failures each get
    // their own: one for a read-only file, one for a failed write.
    if (!result)
        return false;
    if (*result != TouchResult::Touched)
        return Refuse(*result == TouchResult::ReadOnly ? Text::CannotTouchReadOnly : Text::WriteFailed,
                      document->File().Name());
    Report(Text::FileTouched, ReportKind::Information, document->File().Name());
    return true;
}

bool IsReadOnly(CommandContext& context)
{
    // Without a document this reads as off, so the toggle asks for read-only and SetReadOnly then
    // gives false.
    return context.ActiveDocument() && context.ActiveDocument()->IsReadOnly();
}

bool SetReadOnly(CommandContext& context, bool readOnly)
{
    Document* document = context.ActiveDocument();
    if (!document)
        return false;
    // Only the way into read-only is checked; the way back is open to any document.
    if (readOnly && document->IsModified())
        return Refuse(Text::ModifiedCannotBeReadOnly);
    document->SetReadOnly(readOnly);
    // The active document belongs to the active pane, so the pane cannot be null here.
    context.ActivePane()->Window().UpdateTitle();
    Report(readOnly ? Text::NowReadOnly : Text::NowReadWrite);
    return true;
}

// Both lambdas copy the parameters and live as long as the table. The copy of onText is only a
// view, so its characters must last that long too, as those of a string literal do.
void BindOption(CommandTable& table, CommandId set, bool OptionValues::*option, Text report,
                std::string_view onText = "On")
{
    table.BindSwitch(
        set, [=](CommandContext&) { return TheOptions->*option; },
        [=](CommandContext&, bool on) {
            TheOptions->*option = on;
            Report(report, ReportKind::Information, on ? onText : "Off");
            return true;
        });
}

} // namespace

// Success is only a status message, while failure stops the user with a box that names the file
// without its directory. Writing a mark to a file reports through this too.
void ReportWrite(bool written, std::string_view path)
{
    if (written)
        Report("Write successful.");
    else
        ShowMessageBox(LoadFormattedMessage(Text::WriteFailed, ShortName(path)), ErrorCaption,
                       MessageStyle::Error);
}

void BindFileCommands(CommandTable& table)
{
    table.Bind(CommandId::FileNew, FileNew);
    table.Bind(CommandId::FileOpen, FileOpen);
    table.Bind(CommandId::FileClose, FileClose);
    table.Bind(CommandId::FileSave, FileSave);
    table.Bind(CommandId::FileSaveAs, FileSaveAs);
    table.Bind(CommandId::FileSaveAll, [](CommandContext& context) { return SaveAll(context, false); });
    table.Bind(CommandId::FileSaveAllNamed, [](CommandContext& context) { return SaveAll(context, true); });
    table.Bind(CommandId::FilePrint, FilePrint);
    table.Bind(CommandId::FilePrintAll, NotYetImplemented);
    table.Bind(CommandId::FileExit, FileExit);
    table.Bind(CommandId::FileName, FileName);
    table.Bind(CommandId::FileReloadCurrent, FileReloadCurrent);
    table.Bind(CommandId::FileInsertAtCursor, FileInsertAtCursor);
    table.Bind(CommandId::FileBackupWrite, FileBackupWrite);
    table.Bind(CommandId::FileTouch, FileTouch);
    // Acts on the active document alone, whereas FileReadOnlyModeSet below changes the option that
    // FileOpen passes on for the files it opens.
    table.BindSwitch(CommandId::FileReadOnlySet, IsReadOnly, SetReadOnly);
    BindOption(table, CommandId::FileBackupSet, &OptionValues::AutoBackup, Text::AutoBackupState);
    BindOption(table, CommandId::FileReadOnlyModeSet, &OptionValues::FileReadOnly, Text::ReadOnlyModeState,
               "On ");
    BindOption(table, CommandId::FileReadOEMSet, &OptionValues::OEMRead, Text::OemReadState);
    BindOption(table, CommandId::FileWriteOEMSet, &OptionValues::OEMWrite, Text::OemWriteState);
}

} // namespace jarv
