#pragma once

#include "kit/ui/KitMdi.h"

#include <string>
#include <string_view>

namespace jarv {

class DocumentWindow;
class EditorFrame;

enum class WindowKind {
    None = 664,
    Document = 666,
    CompilerOutput = 668,
    StandardOutput = 670,
    ProjectOutput = 672,
};

/// A window in the main frame: a document, or one of the output windows.
class MdiChildWindow : public KitMdiChild {
public:
    MdiChildWindow(EditorFrame& frame, std::string_view title, WindowKind kind);

    EditorFrame& Frame() const { return frame_; }
    WindowKind Kind() const { return kind_; }

    /// Activates the window, and restores it if it is minimized.
    void BringForward()
    {
        if (CurrentShowMode() == ShowMode::Minimized)
            Show(ShowMode::Restore);
        Activate();
    }

    /// The display font of the options has changed.
    virtual void ApplyFont() = 0;

    /// A document's window is closing: whatever refers to it must let go.
    virtual void DetachDocument(DocumentWindow&) {}
    /// The frame has taken this window off the screen.
    virtual void OnClosedByFrame() {}

    /// The file that the selected line names, in a window that lists output.
    virtual std::string SelectedFileName() { return {}; }
    /// Copies all lines of a window that lists output.
    virtual void CopyToClipboard() {}

    /// Asks the frame to close the window.
    void OnClose() override;
    /// Shows the title of a window that becomes active on the status line.
    void OnMdiActivate(bool active) override;

private:
    EditorFrame& frame_;
    WindowKind kind_;
};

inline WindowKind WindowKindOf(const MdiChildWindow* window)
{
    return window ? window->Kind() : WindowKind::None;
}

} // namespace jarv
