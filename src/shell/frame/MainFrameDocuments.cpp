/*
 * Opens, saves, closes, reloads and backs up the documents of the main frame. Opening first looks
 * for a window that already has the file, then makes a new one, and closes that again if memory
 * runs out while loading. Closing goes through CloseWindow, which lets the user refuse, has the
 * other windows let go of the document, remembers its name as told, and only then destroys the
 * window. The check for changes on disk and the automatic backup go over the document windows when
 * the program is idle.
 */
#include "editor/commands/ScrollCommands.h"
#include "editor/view/DocumentWindow.h"
#include "kit/system/Clock.h"
#include "kit/system/MemoryReserve.h"
#include "kit/ui/KitApplication.h"
#include "shell/frame/MainFrame.h"
#include "shell/frame/Managers.h"
#include "text/files/Paths.h"
#include "text/services/OutOfMemory.h"
#include "text/store/Document.h"

#include <new>

namespace jarv {
namespace {

/// The one that its name makes the file's, whatever name or link leads to it. Saving it writes that file.
DocumentWindow* FindDocumentWindow(const EditorFrame& frame, const std::string& path)
{
    for (DocumentWindow* window : DocumentWindowsOf(frame)) {
        const DocumentFile& file = window->GetDocument().File();
        if (SamePath(file.Name(), path) || (file.HasName() && SameFile(file.Name(), path)))
            return window;
    }
    return nullptr;
}

void ShowLine(DocumentWindow& window, int line)
{
    if (line <= 0)
        return;
    Document& document = window.GetDocument();
    document.GotoPosition(LineNumber{line - 1}, Column{0});
    // Reads the line back from the document, which knows where the cursor ended up, instead of
    // using line - 1 again.
    ScrollCursorIntoView(window.Pane(), {Column{0}, document.CurrentLineNumber()}, 0);
    window.Pane().Refresh();
}

/// A window takes memory that painting and the toolkit need once little is left: none is made while the
/// reserve, given back for a shortage, could not be taken again.
bool HasRoomForWindow()
{
    return !MemoryReserve::IsGivenBack();
}

bool RefuseSave(Text reason, const Document& document)
{
    // The result is always false, so that a save can give its reason and fail in one statement.
    ShowMessageBox(LoadFormattedMessage(reason, document.File().ShortName()), "");
    return false;
}

} // namespace

void MainFrame::NewDocument()
{
    // A shortage is passed to the caller as an exception here, whereas OpenDocument reports it
    // itself and returns false.
    if (!HasRoomForWindow())
        throw std::bad_alloc();
    DocumentWindow& window = Adopt(std::make_unique<DocumentWindow>(*this));
    try {
        window.NewDocument();
    } catch (const std::bad_alloc&) {
        // A window without its document is not to be left behind.
        CloseWindow(window, Remember::Not);
        throw;
    }
    window.Show(TheOptions->DisplayMode);
}

bool MainFrame::OpenDocument(const std::string& name, int line, bool readOnly)
{
    const std::string path = FullPathName(name);
    // With MultipleCopies set there is no search, and a file may be open in several windows.
    if (DocumentWindow* open = TheOptions->MultipleCopies ? nullptr : FindDocumentWindow(*this, path)) {
        open->BringForward();
        ShowLine(*open, line);
        return true;
    }

    if (!HasRoomForWindow()) {
        ReportOutOfMemory();
        return false;
    }
    DocumentWindow& window = Adopt(std::make_unique<DocumentWindow>(*this));
    bool loaded = false;
    try {
        loaded = window.OpenFile(path);
    } catch (const std::bad_alloc&) {
        CloseWindow(window, Remember::Not);
        ReportOutOfMemory();
        return false;
    }
    // A failed load does not close the window: it is shown all the same, without going to the
    // line, and the result is false.
    if (!loaded)
        Report(Text::OpenFailedNewFile, ReportKind::HeldError, ShortName(path));
    else if (readOnly)
        window.GetDocument().SetReadOnly(true);
    window.UpdateTitle();
    window.Show(TheOptions->DisplayMode);
    ShowLine(window, loaded ? line : 0);
    return loaded;
}

void MainFrame::OpenRequestedFile(const HandOver& request)
{
    // A request without a name only brings the editor to the front.
    BringToFront();
    if (!request.name.empty())
        OpenDocument(request.name, request.line);
}

bool MainFrame::SaveDocumentAndReport(DocumentWindow& window)
{
    const Document& document = window.GetDocument();
    // Comes before the test for a name, so that such a document gets neither a plain save nor Save
    // As from here.
    if (document.File().WasCutShort())
        return RefuseSave(Text::FileWasTruncated, document);
    if (!document.File().HasName()) {
        // The handler is not told which window is meant, so this one has to be the active one
        // first.
        window.Activate();
        return Context().RunHandler(CommandId::FileSaveAs);
    }
    switch (window.SaveIfModified()) {
    case SaveResult::Saved:
        Report("Write successful.");
        return true;
    case SaveResult::Failed:
        return RefuseSave(Text::WriteFailed, document);
    case SaveResult::FileKept:
        // Nothing was written, but nothing failed either: the caller gets false without a message
        // from here.
        break;
    }
    return false;
}

bool MainFrame::CloseChildWindow(MdiChildWindow& window)
{
    return CloseWindow(window, Remember::AsRecentFile);
}

bool MainFrame::CloseAllWindows(Remember remember)
{
    if (MdiChildWindow* active = ActiveWindow(); active && !CloseWindow(*active, remember))
        return false;
    // The list is fetched anew each time round, as every close shortens it. The loop ends only
    // because Destroy takes the window out of Children.
    while (!Children().empty()) {
        if (!CloseWindow(*ChildWindows().front(), remember))
            return false;
    }
    return true;
}

bool MainFrame::CloseWindow(MdiChildWindow& window, Remember remember)
{
    if (DocumentWindow* documentWindow = AsDocumentWindow(&window)) {
        // Asked before anything is given up, so that a refusal leaves the window open and the
        // lists of files unchanged. Windows without a document close without a question.
        if (!documentWindow->QuerySave())
            return false;
        ForgetDocument(*documentWindow, remember);
    }
    GetStatusPanel().Clear();
    window.Destroy();
    // The window object must still exist after Destroy. Callers should not count on the reference
    // once this has returned.
    window.OnClosedByFrame();
    return true;
}

void MainFrame::ForgetDocument(DocumentWindow& window, Remember remember)
{
    // Done while the document still exists, so that no other window is left pointing at it.
    for (MdiChildWindow* other : ChildWindows())
        other->DetachDocument(window);
    managers_->compilerManager.DocumentClosed(window);

    const Document& document = window.GetDocument();
    // Documents without a name are never remembered, and with Remember::Not neither of the two
    // lists changes.
    if (document.File().HasName() && remember == Remember::AsRecentFile)
        managers_->recentFiles.AddRecentFile(document.File().Name());
    if (document.File().HasName() && remember == Remember::ForNextStart)
        startupFiles_.RememberStartupFile(document.File().Name(), document.CurrentLineNumber());
}

void MainFrame::CheckExternalChanges()
{
    for (DocumentWindow* window : DocumentWindowsOf(*this)) {
        Document& document = window->GetDocument();
        if (!document.File().ChangedOnDisk())
            continue;
        BringToFront();
        const std::string question =
            LoadFormattedMessage(Text::AskReloadChangedOnDisk, document.File().Name());
        if (ShowMessageBox(question, ApplicationTitle, MessageStyle::YesNo) != Answer::Yes)
            continue;
        const WaitCursor wait;
        if (window->Pane().ReloadFile())
            Context().RunHandler(CommandId::FileName);
        window->Pane().Refresh();
    }
}

void MainFrame::AutoBackupIdle()
{
    if (!TheOptions->AutoBackup)
        return;
    for (DocumentWindow* window : DocumentWindowsOf(*this)) {
        Document& document = window->GetDocument();
        const std::int64_t lastBackup = document.File().LastBackupTime();
        // Whole seconds, rounded down. With an interval of 5 minutes the limit is 300: after
        // 300,999 ms the result is 300 and no backup is due, after 301,000 ms it is 301 and one
        // is. A negative interval counts as 0, and 60LL keeps the product from overflowing an int.
        const std::int64_t seconds = (Milliseconds() - lastBackup) / 1000;
        if (document.File().HasName() && document.IsModified() &&
            seconds > std::max(TheOptions->BackupInterval, 0) * 60LL) {
            const WaitCursor wait;
            Report(Text::BackupStarted);
            document.File().Backup();
        }
    }
}

} // namespace jarv
