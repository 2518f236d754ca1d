/*
 * Creates the output windows on demand and keeps a pointer to each for later calls. A pointer that
 * is empty makes the next request create the window anew, while copying works just with what is
 * open.
 */
#include "tools/output/OutputWindows.h"

#include "editor/EditorFrame.h"
#include "tools/output/CompilerOutputWindow.h"

namespace jarv {
namespace {

template <typename Window, typename... Arguments>
Window* Create(EditorFrame& frame, Arguments... arguments)
{
    // The frame's window takes ownership; the caller gets a plain pointer to store in a
    // WindowPointer.
    Window& window = frame.Window().Adopt(std::make_unique<Window>(frame, arguments...));
    window.Show(ShowMode::NoActivate);
    return &window;
}

} // namespace

OutputWindows::OutputWindows(EditorFrame& frame) : frame_(frame) {}

OutputWindow& OutputWindows::Standard()
{
    if (!standard_)
        standard_ = Create<OutputWindow>(frame_, "Standard Output", WindowKind::StandardOutput);
    return *standard_;
}

OutputWindow& OutputWindows::Project()
{
    if (!project_)
        project_ = Create<OutputWindow>(frame_, "Project Output", WindowKind::ProjectOutput);
    return *project_;
}

CompilerOutputWindow& OutputWindows::Compiler(DocumentWindow* compiled)
{
    // The document matters just for a new window. One that exists keeps its attachment and its
    // lines, whatever is passed.
    if (!compiler_) {
        compiler_ = Create<CompilerOutputWindow>(frame_);
        if (compiled)
            compiler_->AttachDocument(*compiled);
    }
    return *compiler_;
}

bool OutputWindows::CopyToClipboard(WindowKind kind) const
{
    // Any kind other than the first two selects the compiler's window.
    OutputWindow* const window = kind == WindowKind::StandardOutput  ? standard_.Get()
                                 : kind == WindowKind::ProjectOutput ? project_.Get()
                                                                     : compiler_.Get();
    if (window)
        window->CopyToClipboard();
    return window != nullptr;
}

} // namespace jarv
