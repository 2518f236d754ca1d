#pragma once

#include "editor/CommandTable.h"
#include "editor/EditorFrame.h"
#include "shell/CommandLine.h"
#include "shell/frame/HelpFrame.h"
#include "shell/frame/StartupFiles.h"

#include <deque>
#include <functional>
#include <memory>

namespace jarv {

class LocalServer;
struct Managers;

/// The main window. It owns the managers, opens and closes every document, and does the idle work.
class MainFrame final : public HelpFrame, public EditorFrame {
public:
    /// Opens the documents of the last exit and of the arguments, and shows itself. The socket is given to
    /// the one editor that takes requests.
    MainFrame(const std::string& programFile, const Arguments& arguments,
              std::unique_ptr<LocalServer> socket);
    ~MainFrame() override;

    Managers& GetManagers() const { return *managers_; }
    const CommandTable& Commands() const { return commands_; }

    KitMdiFrame& Window() override { return *this; }
    KitMenu& Menu(MenuName name) override;
    CommandContext& Context() override;
    StatusPanel& GetStatusPanel() override;
    Clipboard& GetClipboard() override;
    ColourTable& GetColourTable() override;
    TemplateManager& GetTemplateManager() override;
    OpenFileDialog& GetOpenDialog() override;
    SaveAsFileDialog& GetSaveAsDialog() override;

    MdiChildWindow* ActiveWindow() const override;
    std::vector<MdiChildWindow*> ChildWindows() const override;

    void NewDocument() override;
    bool OpenDocument(const std::string& name, int line = 0, bool readOnly = false) override;
    bool CloseChildWindow(MdiChildWindow& window) override;
    bool SaveDocumentAndReport(DocumentWindow& window) override;
    void Print(const Document& document) override;
    void SetInsertMode(bool insert) override;

    /// How a document that closes is remembered.
    enum class Remember { AsRecentFile, ForNextStart, Not };

    /// The active one first; false as soon as one stays open.
    bool CloseAllWindows(Remember remember);

    bool OnClose() override;
    void OnCommand(int id) override;
    void OnMenuSelect(std::optional<int> id) override;
    void OnShowModeChanged(ShowMode mode) override;
    void OnActivateApp() override;
    bool OnQueryEndSession() override;
    void OnDropFiles(const std::vector<std::string>& paths) override;

private:
    bool CloseWindow(MdiChildWindow& window, Remember remember);
    void ForgetDocument(DocumentWindow& window, Remember remember);
    void OpenRequestedFile(const HandOver& request);
    void CheckExternalChanges();
    void SaveSettings();

    /// For what comes from outside: it must not change the active document under a dialog or a command.
    void WhenIdle(std::function<void()> work);
    void OnIdle();
    void AutoBackupIdle();

    CommandTable commands_;
    std::vector<KitMenu*> menus_;
    std::unique_ptr<Managers> managers_;
    StartupFiles startupFiles_;
    std::deque<std::function<void()>> idleWork_;
};

} // namespace jarv
