/*
 * Stands in for the desktop when Qt runs on its offscreen platform: it sets up the environment,
 * moves the keyboard focus on and pumps events without timers. HandlePendingEvents is the heart of
 * it, since activation and other effects arrive as events and count only once these are handled.
 * The rest are helpers for mouse events, text fields and labels.
 */
#include "support/Offscreen.h"

#include "kit/qt/Application.h"
#include "kit/qt/Convert.h"
#include "kit/qt/Window.h"
#include "kit/ui/KitMdi.h"

#include <QAbstractEventDispatcher>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QWindow>

namespace jarv::test {
namespace {

/// What a window manager would do when the window that had the keyboard has gone.
void PassKeyboardOn()
{
    const QWindow* focus = QGuiApplication::focusWindow();
    if (focus && focus->isVisible())
        return;
    // A modal dialog comes before the main window, which could not take input while the dialog is
    // open.
    QWidget* heir = QApplication::activeModalWidget();
    if (!heir && qt::App().mainWindow)
        heir = qt::App().mainWindow->Native().widget;
    if (heir && heir->isVisible())
        heir->activateWindow();
}

/// The offscreen platform complains of everything that a window manager would do.
void DropPlatformChatter(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (!message.startsWith("This plugin does not support") && !message.startsWith("QStandardPaths"))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

const char* PrepareOffscreen()
{
    // A benchmark may have given the platform a screen of its own.
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(u"offscreen"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt reads these variables when the application object is created, so they have to be settled
    // before that. Without a theme from the environment, tests do not vary with the desktop they
    // run on.
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qInstallMessageHandler(DropPlatformChatter);
    return "Jarv";
}

void HandlePendingEvents()
{
    constexpr int QuietRounds = 3;
    constexpr int MostRounds = 1000;
    for (int round = 0; round < MostRounds; ++round) {
        PassKeyboardOn();
        // Kept in two variables so that events are processed even in a round that replayed
        // something.
        const bool replayed = qt::App().typeAhead.Replay();
        const bool handled = QCoreApplication::eventDispatcher()->processEvents(QEventLoop::X11ExcludeTimers);
        // The first two rounds never end the loop. From the third on, one round with nothing to do
        // is enough. The upper bound stops events that keep causing new ones from hanging the
        // test.
        if (!replayed && !handled && round + 1 >= QuietRounds)
            return;
    }
}

void GoTo(QWidget& widget)
{
    if (QApplication::activeWindow() == widget.window())
        return;
    widget.activateWindow();
    HandlePendingEvents();
}

void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers)
{
    // The position is relative to the widget, which gets the event directly, even if another
    // window would cover that point.
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, modifiers);
    QCoreApplication::sendEvent(&widget, &event);
}

bool ReplaceText(QWidget* control, std::string_view text)
{
    // A combo box that cannot be edited has no line edit. The pointer is then null, both casts
    // below fail and the result is false.
    if (const auto* combo = qobject_cast<QComboBox*>(control))
        control = combo->lineEdit();

    if (auto* edit = qobject_cast<QLineEdit*>(control); edit && !edit->isReadOnly()) {
        // Inserting over the selection acts as an edit, so the field's validator applies and its
        // undo history survives, which setText would clear.
        edit->selectAll();
        edit->insert(qt::ToQt(text));
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(control); area && !area->isReadOnly()) {
        area->selectAll();
        area->insertPlainText(qt::ToQt(text));
    } else {
        return false;
    }
    return true;
}

std::string PlainText(const QString& label)
{
    // "&Open\tCtrl+O" gives "Open", and a doubled ampersand leaves one.
    return label.section('\t', 0, 0).replace(QRegularExpression("&(.)"), "\\1").toStdString();
}

} // namespace jarv::test
