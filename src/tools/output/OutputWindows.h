#pragma once

#include "kit/ui/KitWindow.h"

namespace jarv {

class CompilerOutputWindow;
class DocumentWindow;
class EditorFrame;
class OutputWindow;
enum class WindowKind;

/// Hands out the three output windows. Each is made on first use, and again after it was closed; it appears
/// behind the active window.
class OutputWindows {
public:
    explicit OutputWindows(EditorFrame& frame);

    OutputWindow& Standard();
    OutputWindow& Project();
    /// A new window is attached to the document of the last compile, if there is one.
    CompilerOutputWindow& Compiler(DocumentWindow* compiled);

    /// None is made.
    CompilerOutputWindow* CompilerIfOpen() const { return compiler_; }
    /// Copies the lines of the window of that kind. False, and the clipboard stays as it was, when that
    /// window is not open.
    bool CopyToClipboard(WindowKind kind) const;

private:
    EditorFrame& frame_;
    WindowPointer<OutputWindow> standard_;
    WindowPointer<OutputWindow> project_;
    WindowPointer<CompilerOutputWindow> compiler_;
};

} // namespace jarv
