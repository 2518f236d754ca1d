/*
 * Builds the main window in a fixed order, passes its events on to the managers and takes
 * everything down again. The constructor makes the menus, then the managers that look them up,
 * then the command bindings, and only after these opens documents and shows the window. Work that
 * comes from outside is queued by WhenIdle and run in order by OnIdle, which also makes backups,
 * updates the titles and flushes the INI file. Closing goes through CloseAllWindows, which may be
 * refused, before anything is shut down.
 */
#include "shell/frame/MainFrame.h"

#include "editor/commands/ListCommands.h"
#include "editor/view/DocumentWindow.h"
#include "kit/system/CutShortSave.h"
#include "kit/ui/KitApplication.h"
#include "resources/Menus.h"
#include "resources/pictures/ProgramPictures.h"
#include "shell/commands/Commands.h"
#include "shell/desktop/FileAssociations.h"
#include "shell/frame/FramePlacement.h"
#include "shell/frame/Managers.h"
#include "shell/frame/MenuRules.h"
#include "shell/frame/Rescue.h"
#include "text/services/OutOfMemory.h"

namespace jarv {

MainFrame::MainFrame(const std::string& programFile, const Arguments& arguments,
                     std::unique_ptr<LocalServer> socket)
    : HelpFrame(ApplicationTitle)
{
    // Before Jarv reads its own files, which a save cut short may have torn.
    const std::vector<std::string> cutShort = CutShortSave::Sweep();
    SetIcon(ProgramIcon());
    // The order of the resources must be that of the MenuName values, since Menu uses the value as
    // the index into menus_.
    for (const MenuResource& resource : MenuBarResource()) {
        KitMenu& menu = *menus_.emplace_back(&AddMenu(resource.title));
        menu.SetItems(resource.items);
        menu.OnOpening([this, name = resource.name] { OnInitMenuPopup(*this, name); });
    }
    // The constructor of Managers asks this frame for its File menu, so the menus must be in place
    // by now.
    managers_ = std::make_unique<Managers>(*this, programFile);
    BindAllCommands(commands_, *this);

    // Must be worked out before the socket is moved away below, after which it would test as null
    // even when there was one.
    const std::optional<std::string> refusedFolder = socket ? std::nullopt : RefusedSocketFolder();
    if (socket) {
        managers_->ddeServer.emplace(std::move(socket), [this](const HandOver& request) {
            WhenIdle([this, request] { OpenRequestedFile(request); });
        });
    }
    WhenIdle([programFile] { RegisterFileAssociations(programFile); });

    ShowMode mode = RestoreFrameSize(*this);
    StartupFiles::RestoreStartupFiles(*this);
    // Files from the command line are meant to be seen: one opened document is enough to turn a
    // stored minimized state into a maximized one.
    if (OpenCommandLineFiles(*this, arguments) > 0 && mode == ShowMode::Minimized)
        mode = ShowMode::Maximized;

    TheOptions->RestoreLastDirectory();
    managers_->openDialog.emplace(*this, "Open File");
    managers_->saveAsDialog.emplace(*this, "Save As File");
    managers_->ApplyFilters();

    TheApplication->SetKeyFilter([this](const KeyEvent& event) { return Context().FilterKey(event); });
    TheApplication->SetIdleHandler([this] { OnIdle(); });
    TheApplication->SetOutOfMemoryHandler(ReportOutOfMemory);
    WhenIdle(ReportRescuedDocuments);
    WhenIdle([this, cutShort] {
        for (const std::string& path : cutShort)
            OpenDocument(path);
    });
    Show(mode);
    if (refusedFolder)
        Report(Text::SocketFolderNotPrivate, ReportKind::Warning, *refusedFolder);
}

MainFrame::~MainFrame()
{
    // The key filter and the idle handler capture this frame, so the application has to let go of
    // them before the members are destroyed.
    TheApplication->SetKeyFilter({});
    TheApplication->SetIdleHandler({});
    TheApplication->SetOutOfMemoryHandler({});
    // Members are destroyed before the base class, so children left to the base would outlive the
    // managers that they can reach through this frame.
    DestroyChildren();
    SaveSettings();
}

KitMenu& MainFrame::Menu(MenuName name)
{
    return *menus_[static_cast<std::size_t>(name)];
}

CommandContext& MainFrame::Context()
{
    return managers_->commandContext;
}

StatusPanel& MainFrame::GetStatusPanel()
{
    return managers_->statusPanel;
}

Clipboard& MainFrame::GetClipboard()
{
    return managers_->clipboard;
}

ColourTable& MainFrame::GetColourTable()
{
    return managers_->colourTable;
}

TemplateManager& MainFrame::GetTemplateManager()
{
    return managers_->templateManager;
}

OpenFileDialog& MainFrame::GetOpenDialog()
{
    // Empty until the constructor has made the dialog, which happens after the startup documents
    // are opened.
    return *managers_->openDialog;
}

SaveAsFileDialog& MainFrame::GetSaveAsDialog()
{
    return *managers_->saveAsDialog;
}

MdiChildWindow* MainFrame::ActiveWindow() const
{
    // The cast is unchecked and relies on each child of this frame being an MdiChildWindow. Null
    // stays null.
    return static_cast<MdiChildWindow*>(ActiveChild());
}

std::vector<MdiChildWindow*> MainFrame::ChildWindows() const
{
    std::vector<MdiChildWindow*> windows;
    for (KitMdiChild* child : Children())
        windows.push_back(static_cast<MdiChildWindow*>(child));
    return windows;
}

void MainFrame::Print(const Document& document)
{
    managers_->printer.PrintDocument(document);
}

void MainFrame::SetInsertMode(bool insert)
{
    TheOptions->InsertMode = insert;
    GetStatusPanel().ShowInsertMode(insert);
    for (DocumentWindow* window : DocumentWindowsOf(*this))
        window->Pane().PlaceCaret();
}

bool MainFrame::OnClose()
{
    // One refusal keeps the program running, but the windows that closed before it stay closed.
    if (!CloseAllWindows(Remember::ForNextStart))
        return false;
    // From here on, a second start must find nobody to hand its file to.
    managers_->ddeServer.reset();
    TheApplication->Quit();
    return true;
}

bool MainFrame::OnQueryEndSession()
{
    if (!CloseAllWindows(Remember::ForNextStart))
        return false;
    // Once it has agreed, the program may be ended before it is next idle.
    SaveSettings();
    TheIniFile->Flush();
    return true;
}

void MainFrame::SaveSettings()
{
    // May run twice, at the end of a session and again in the destructor; the second run
    // overwrites the same keys.
    SaveFrameSize(*this);
    managers_->recentFiles.SaveRecentFiles();
}

void MainFrame::OnCommand(int id)
{
    if (!ActivateListedWindow(*this, id))
        Context().ExecuteCommand(static_cast<CommandId>(id));
}

void MainFrame::OnMenuSelect(std::optional<int> id)
{
    GetStatusPanel().ShowMenuHint(id);
}

void MainFrame::OnShowModeChanged(ShowMode mode)
{
    if (DocumentWindow* window = AsDocumentWindow(ActiveWindow()); window && TheOptions->SmallIconCaption)
        window->ToggleTitlePath(mode != ShowMode::Minimized);
}

void MainFrame::OnActivateApp()
{
    WhenIdle([this] { CheckExternalChanges(); });
}

void MainFrame::OnDropFiles(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths)
        WhenIdle([this, path] { OpenRequestedFile({path}); });
}

void MainFrame::WhenIdle(std::function<void()> work)
{
    idleWork_.push_back(std::move(work));
}

void MainFrame::OnIdle()
{
    ReportMemoryShortage();
    while (!idleWork_.empty()) {
        // Taken out of the queue before it runs, so that work which throws, or which leads back
        // here, is not run a second time. Work that it queues is still done by this loop.
        const auto work = std::move(idleWork_.front());
        idleWork_.pop_front();
        work();
    }
    AutoBackupIdle();
    for (DocumentWindow* window : DocumentWindowsOf(*this))
        window->UpdateTitle();
    TheIniFile->Flush();
}

} // namespace jarv
