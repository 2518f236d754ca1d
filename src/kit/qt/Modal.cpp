#include "kit/qt/Modal.h"

#include "kit/qt/Application.h"
#include "kit/qt/Window.h"
#include "kit/ui/KitMdi.h"

#include <QDialog>
#include <QThread>

namespace jarv::qt {
namespace {

/// Some desktops never give a new window the keyboard.
constexpr int KeyboardPatience = 500;

void WaitForKeyboard(QWidget& window)
{
    const QPointer guard(&window);
    const QDeadlineTimer deadline(KeyboardPatience);
    const auto waiting = [&] { return guard && window.isVisible() && QApplication::activeWindow() != &window; };

    window.activateWindow();
    while (waiting() && !deadline.hasExpired()) {
        if (App().Pump(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers |
                       QEventLoop::X11ExcludeTimers))
            return;
        if (waiting())
            QThread::msleep(1);
    }
}

} // namespace

QWidget* DialogParent(const KitWindow* owner)
{
    if (QWidget* running = QApplication::activeModalWidget())
        return running;
    if (!owner || !owner->Native().IsAlive())
        owner = App().mainWindow;
    return owner ? owner->Native().widget->window() : nullptr;
}

void ShowDialog(QDialog& dialog)
{
    const bool programHasKeyboard = QApplication::activeWindow() != nullptr;
    dialog.show();
    dialog.raise();
    if (programHasKeyboard)
        WaitForKeyboard(dialog);
}

void ReturnKeyboard(const QDialog& dialog)
{
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = dialog.parentWidget();
    if (parent && parent->isVisible())
        parent->activateWindow();
}

bool RunModal(QDialog& dialog)
{
    dialog.setWindowModality(dialog.parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    dialog.setResult(QDialog::Rejected);
    const bool busy = App().waitCursors > 0;
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);

    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    ShowDialog(dialog);
    if (dialog.isVisible())
        loop.exec(QEventLoop::DialogExec);
    dialog.hide();
    ReturnKeyboard(dialog);

    if (busy)
        QApplication::restoreOverrideCursor();
    return dialog.result() == QDialog::Accepted;
}

} // namespace jarv::qt
