#include "kit/qt/DialogWindow.h"

#include "kit/qt/Window.h"

#include <QEvent>
#include <QLayout>

namespace jarv::qt {

void DialogWindow::reject()
{
    if (onReject)
        std::function{onReject}();
}

void DialogWindow::Fit()
{
    // Of itself the layout would set only the least size, and leave the window to be resized.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setFixedSize(Needed());
}

bool DialogWindow::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::LayoutRequest && layout())
        setFixedSize(isVisible() ? Needed().expandedTo(size()) : Needed());
    return handled;
}

/// A dialog is put where it was left while it is made, before its fields and texts take their room; Qt keeps
/// on the screen only a dialog that it places itself.
void DialogWindow::showEvent(QShowEvent* event)
{
    const bool placed = testAttribute(Qt::WA_Moved);
    Fit();
    QDialog::showEvent(event);
    if (placed)
        KeepInSight();
}

void DialogWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (isVisible())
        KeepInSight();
}

QSize DialogWindow::Needed() const
{
    return layout()->totalSizeHint().expandedTo(layout()->totalMinimumSize());
}

void DialogWindow::KeepInSight()
{
    const QRect whole = frameGeometry();
    const QPoint inSight = OnScreen(whole).topLeft();
    if (inSight != whole.topLeft())
        move(pos() + inSight - whole.topLeft());
}

} // namespace jarv::qt
