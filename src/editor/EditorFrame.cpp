/*
 * Picks the document windows out of the frame's children, dropping those that AsDocumentWindow
 * answers with null.
 */
#include "editor/EditorFrame.h"

#include "editor/view/DocumentWindow.h"

namespace jarv {

std::vector<DocumentWindow*> DocumentWindowsOf(const EditorFrame& frame)
{
    std::vector<DocumentWindow*> windows;
    for (MdiChildWindow* child : frame.ChildWindows()) {
        if (DocumentWindow* window = AsDocumentWindow(child))
            windows.push_back(window);
    }
    return windows;
}

} // namespace jarv
