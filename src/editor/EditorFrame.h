#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jarv {

class Clipboard;
class ColourTable;
class CommandContext;
class Document;
class DocumentWindow;
class KitMdiFrame;
class KitMenu;
class MdiChildWindow;
class OpenFileDialog;
class SaveAsFileDialog;
class StatusPanel;
class TemplateManager;
enum class MenuName;

/// What the editor, the tools and the macros need of the main frame.
class EditorFrame {
public:
    virtual KitMdiFrame& Window() = 0;
    virtual KitMenu& Menu(MenuName name) = 0;
    virtual CommandContext& Context() = 0;
    virtual StatusPanel& GetStatusPanel() = 0;
    virtual Clipboard& GetClipboard() = 0;
    virtual ColourTable& GetColourTable() = 0;
    virtual TemplateManager& GetTemplateManager() = 0;
    virtual OpenFileDialog& GetOpenDialog() = 0;
    virtual SaveAsFileDialog& GetSaveAsDialog() = 0;

    virtual MdiChildWindow* ActiveWindow() const = 0;
    /// In the order of their creation.
    virtual std::vector<MdiChildWindow*> ChildWindows() const = 0;

    virtual void NewDocument() = 0;
    /// Shows a file, at a line counted from 1 unless that is 0. A file that cannot be read gives an empty
    /// document of that name, and false.
    virtual bool OpenDocument(const std::string& name, int line = 0, bool readOnly = false) = 0;

    /// Asks about unsaved changes, makes everything forget the window, and destroys it. False when it stays.
    virtual bool CloseChildWindow(MdiChildWindow& window) = 0;

    virtual bool SaveDocumentAndReport(DocumentWindow& window) = 0;
    virtual void Print(const Document& document) = 0;

    /// Sets the option and shows it in the status bar and in every caret.
    virtual void SetInsertMode(bool insert) = 0;

protected:
    ~EditorFrame() = default;
};

/// In the order of their creation.
std::vector<DocumentWindow*> DocumentWindowsOf(const EditorFrame& frame);

} // namespace jarv
