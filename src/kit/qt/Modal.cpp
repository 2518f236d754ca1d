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

constexpr const char* HelpNumberProperty = "jarvHelpNumber";

/// Keys that come meanwhile stay queued, and so find the window that they were meant for.
void WaitForKeyboard(QWidget& window)
{
    window.activateWindow();
    for (const QDeadlineTimer deadline(KeyboardPatience); !deadline.hasExpired(); QThread::msleep(1)) {
        App().typeAhead.Collect(QEventLoop::ExcludeUserInputEvents);
        if (QApplication::activeWindow() == &window)
            return;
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
    App().typeAhead.Collect();
    const bool programHasKeyboard = QApplication::activeWindow() != nullptr;
    dialog.show();
    dialog.raise();
    if (programHasKeyboard)
        WaitForKeyboard(dialog);
}

void ReturnKeyboard(const QDialog& dialog)
{
    // Enter can end a dialog under its list of completions, and Qt activates no window while that is open.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();

    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = dialog.parentWidget();
    if (!parent || !parent->isVisible() || parent->isMinimized())
        return;
    App().typeAhead.Collect();
    WaitForKeyboard(*parent);
}

bool RunModal(QDialog& dialog)
{
    dialog.setWindowModality(dialog.parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    dialog.setResult(QDialog::Rejected);
    const bool busy = App().waitCursors > 0;
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);

    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, [&] {
        ReturnKeyboard(dialog);
        loop.quit();
    });
    ShowDialog(dialog);
    loop.exec(QEventLoop::DialogExec);
    dialog.hide();

    if (busy)
        QApplication::restoreOverrideCursor();
    return dialog.result() == QDialog::Accepted;
}

void SetHelpNumber(QDialog& dialog, int number)
{
    dialog.setProperty(HelpNumberProperty, number);
}

int HelpNumberOf(const QWidget& window)
{
    return window.property(HelpNumberProperty).toInt();
}

} // namespace jarv::qt
