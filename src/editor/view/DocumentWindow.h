#pragma once

#include "editor/view/EditorPane.h"
#include "editor/view/MdiChildWindow.h"

#include <string>

namespace jarv {

enum class SaveResult;

/// The window of a document: its pane, its title, and the care that no change is lost unasked.
class DocumentWindow : public MdiChildWindow {
public:
    explicit DocumentWindow(EditorFrame& frame);

    EditorPane& Pane() { return pane_; }
    Document& GetDocument() const { return pane_.GetDocument(); }

    void NewDocument();
    /// A file that is missing or cannot be read gives an empty document of that name, and false.
    bool OpenFile(const std::string& name);

    SaveResult SaveIfModified();
    /// On failure the document keeps its old name.
    bool SaveAs(const std::string& name);
    /// Asks what to do with unsaved changes; true when the window may close.
    bool QuerySave();

    /// Brings the title and the status bar's CHG/RO field up to date. Cheap when nothing has changed.
    void UpdateTitle();
    /// Whether the title has the complete path or the name alone.
    void ToggleTitlePath(bool fullPath);

    void ApplyFont() override { pane_.SetFont(); }
    void OnMdiActivate(bool active) override;

private:
    EditorPane pane_{*this};
    std::string title_;
    bool titleShowsPath_ = true;
};

/// Null for a window of another kind, or for none.
inline DocumentWindow* AsDocumentWindow(MdiChildWindow* window)
{
    return WindowKindOf(window) == WindowKind::Document ? static_cast<DocumentWindow*>(window) : nullptr;
}

} // namespace jarv
