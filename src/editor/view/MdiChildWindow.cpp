/*
 * Gives the frame's child windows their icon and common reactions: closing is passed to the frame,
 * and activation reports the title.
 */
#include "editor/view/MdiChildWindow.h"

#include "editor/EditorFrame.h"
#include "resources/pictures/ProgramPictures.h"
#include "text/services/StatusReporter.h"

namespace jarv {

MdiChildWindow::MdiChildWindow(EditorFrame& frame, std::string_view title, WindowKind kind)
    : KitMdiChild(frame.Window(), title), frame_(frame), kind_(kind)
{
    SetIcon(DocumentIcon());
}

void MdiChildWindow::OnClose()
{
    frame_.CloseChildWindow(*this);
}

void MdiChildWindow::OnMdiActivate(bool active)
{
    if (active)
        Report(Title());
}

} // namespace jarv
