/*
 * Marks the undo store behind each document window at construction; RollBack then returns each
 * store to its mark, passing over windows whose pointer has since become null.
 */
#include "editor/DocumentCheckpoints.h"

#include "editor/EditorFrame.h"
#include "editor/view/DocumentWindow.h"
#include "text/store/Document.h"

namespace jarv {

DocumentCheckpoints::DocumentCheckpoints(const EditorFrame& frame)
{
    for (DocumentWindow* window : DocumentWindowsOf(frame))
        documents_.emplace_back(window, window->GetDocument().GetUndoStore().Mark());
}

void DocumentCheckpoints::RollBack() const noexcept
{
    for (const auto& [window, checkpoint] : documents_) {
        if (window)
            window->GetDocument().GetUndoStore().RollBack(checkpoint);
    }
}

} // namespace jarv
