/*
 * Joins one document's pane to an MDI child window and carries out opening, saving and the
 * question about unsaved changes. Text and file work go to the pane and its document, while the
 * window adds the wait cursor and the title. Loading and a successful rename both end in
 * UpdateTitle, which builds the title afresh and compares it with the last one set.
 */
#include "editor/view/DocumentWindow.h"

#include "editor/CommandContext.h"
#include "kit/ui/KitApplication.h"
#include "text/files/Paths.h"
#include "text/services/Messages.h"
#include "text/store/Document.h"

namespace jarv {

namespace {

std::string_view StateSuffix(const Document& document)
{
    if (document.IsReadOnly())
        return " (RO)";
    return document.IsModified() ? "*" : "";
}

} // namespace

DocumentWindow::DocumentWindow(EditorFrame& frame) : MdiChildWindow(frame, UntitledName, WindowKind::Document)
{
    SetContent(pane_);
}

void DocumentWindow::NewDocument()
{
    pane_.LoadUntitled();
    UpdateTitle();
}

bool DocumentWindow::OpenFile(const std::string& name)
{
    const WaitCursor wait;
    const bool loaded = pane_.LoadFile(name);
    UpdateTitle();
    return loaded;
}

SaveResult DocumentWindow::SaveIfModified()
{
    if (!GetDocument().IsModified())
        return SaveResult::Saved;
    const WaitCursor wait;
    return GetDocument().File().Save();
}

bool DocumentWindow::SaveAs(const std::string& name)
{
    const WaitCursor wait;
    DocumentFile& file = GetDocument().File();
    // A copy, since a view into the old name need not outlast the renaming in SaveAs.
    const std::string oldExtension{FileExtension(file.Name())};
    if (!file.SaveAs(name))
        return false;

    const std::string_view extension = FileExtension(file.Name());
    // Going from a.cpp to b.h selects the profile anew. Going from a.cpp to b.cpp, or to or from a
    // name without an extension, keeps the present one.
    if (!oldExtension.empty() && !extension.empty() && extension != oldExtension)
        pane_.SelectProfile();
    UpdateTitle();
    return true;
}

bool DocumentWindow::QuerySave()
{
    Document& document = GetDocument();
    if (!document.IsModified())
        return true;

    // The save below runs as a command, and commands work on the active pane, so this window must
    // be the active one.
    Activate();
    const Answer answer = ShowMessageBox(LoadFormattedMessage(Text::AskSaveChanges, document.File().Name()),
                                         ApplicationTitle, MessageStyle::YesNoCancel);
    // A program that ended meanwhile may have brought its output forward.
    Activate();
    if (answer == Answer::Yes)
        pane_.Context().ExecuteCommand(CommandId::FileSave);
    else if (answer == Answer::No)
        document.DiscardChanges();
    // The document decides, not the answer: Cancel, or a save that leaves the document modified,
    // gives false.
    return !document.IsModified();
}

void DocumentWindow::UpdateTitle()
{
    // Also when the title stays: a script may have saved and changed the text since the last time.
    pane_.ShowDocumentState();

    const DocumentFile& file = GetDocument().File();
    std::string title{titleShowsPath_ ? file.Name() : file.ShortName()};
    title += StateSuffix(GetDocument());
    if (title == title_)
        return;

    title_ = std::move(title);
    SetTitle(title_);
}

void DocumentWindow::ToggleTitlePath(bool fullPath)
{
    titleShowsPath_ = fullPath;
    UpdateTitle();
}

void DocumentWindow::OnMdiActivate(bool active)
{
    if (active)
        pane_.Activate();
    MdiChildWindow::OnMdiActivate(active);
}

} // namespace jarv
