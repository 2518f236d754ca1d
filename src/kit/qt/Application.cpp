/*
 * Events come in through notify and Deliver, where composed characters, type-ahead, key routing or
 * the repaint pacer may take them before Qt does. When the event loop is about to sleep,
 * OnAboutToBlock lets go of the input that was held back, and in the outermost loop goes on to
 * RunIdle. There closed windows are freed and the idle handler runs, since no other handler is
 * then on the stack.
 */
#include "kit/qt/Application.h"

#include "kit/qt/Keys.h"
#include "kit/qt/Style.h"
#include "kit/qt/Window.h"
#include "kit/ui/KitMdi.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QScopedValueRollback>
#include <QSessionManager>
#include <QThread>
#include <QThreadPool>
#include <QWindow>

#include <new>

namespace jarv::qt {
namespace {

/// Qt would show the button pressed for a while first, and let the keys that follow overtake it.
bool ClickByMnemonic(QObject& receiver, const QShortcutEvent& mnemonic)
{
    auto* button = qobject_cast<QAbstractButton*>(&receiver);
    if (!button || mnemonic.isAmbiguous())
        return false;
    button->setFocus(Qt::ShortcutFocusReason);
    button->click();
    return true;
}

/// A click can give the keyboard to a window that a dialog blocks, where every key would be lost.
void PassKeyboardToModalDialog(const QWindow* focused)
{
    QWidget* dialog = QApplication::activeModalWidget();
    // By default isAncestorOf also counts transient parents, so this finds the window that the
    // dialog was opened over.
    if (dialog && focused && focused->isAncestorOf(dialog->windowHandle()))
        dialog->activateWindow();
}

} // namespace

void ProcessEvents(QEventLoop::ProcessEventsFlags flags)
{
    QCoreApplication::processEvents(flags);
    App().repaints.Release();
    // That may have used up the signal that tells the loop outside not to go to sleep.
    QCoreApplication::eventDispatcher()->wakeUp();
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setStyle(new Style);
    setAttribute(Qt::AA_DontUseNativeMenuBar);
    setQuitOnLastWindowClosed(false);
    // Qt would start a thread on every core just to shade a scroll bar.
    QThreadPool::globalInstance()->setMaxThreadCount(1);

    connect(eventDispatcher(), &QAbstractEventDispatcher::aboutToBlock, this, &Application::OnAboutToBlock);
    connect(this, &QGuiApplication::applicationStateChanged, this, &Application::OnStateChanged);
    connect(this, &QGuiApplication::focusWindowChanged, this, [this](const QWindow* window) {
        keys.ForgetKeysDown();
        PassKeyboardToModalDialog(window);
    });
    connect(this, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
        // The main window is asked only where the session manager permits interaction; its refusal
        // cancels the end of the session.
        if (mainWindow && session.allowsInteraction() && !mainWindow->OnQueryEndSession())
            session.cancel();
    });
}

void Application::Post(std::function<void()> call)
{
    ++postedCalls;
    const auto run = [this, call = std::move(call)] {
        // Counted down first, so a call that type-ahead takes over no longer counts as posted, and
        // a running call does not count itself.
        --postedCalls;
        if (typeAhead.IsCollecting())
            typeAhead.Hold(call);
        else
            call();
    };
    QMetaObject::invokeMethod(this, run, Qt::QueuedConnection);
}

void Application::FreeLater(std::unique_ptr<KitWindow> window)
{
    closedWindows_.push_back(std::move(window));
}

void Application::MoveKeyboardTo(QWidget& window)
{
    if (!activeWindow() || !window.isVisible() || (activeModalWidget() && activeModalWidget() != &window))
        return;
    // The desktop answers later, so a request for another window may still be on its way.
    if (activeWindow() != &window || (keyboardAskedFor_ && keyboardAskedFor_ != &window))
        window.activateWindow();
    // Kept even when nothing was activated. If A is active but B was asked for last, a request for
    // A must still activate A, or the late answer for B would win.
    keyboardAskedFor_ = &window;
}

bool Application::Pump(QEventLoop::ProcessEventsFlags flags)
{
    if (quitting)
        return true;
    // A count rather than a flag, because a handler may pump again; each level restores its own
    // value on leaving.
    const QScopedValueRollback pumping(pumps_, pumps_ + 1);
    // Without user input the held keys stay held.
    if (!(flags & QEventLoop::ExcludeUserInputEvents))
        typeAhead.Replay();
    ProcessEvents(flags);
    return quitting;
}

void Application::RunIdle()
{
    // The list is moved out first, so a window whose destructor calls FreeLater adds to a fresh
    // list and not to the one being cleared.
    std::exchange(closedWindows_, {}).clear();
    if (quitting)
        return;
    try {
        if (std::exchange(userCameBack_, false) && mainWindow)
            mainWindow->OnActivateApp();
        // Runs a copy, so the handler may replace idleHandler while it is running.
        if (const auto handler = idleHandler)
            handler();
    } catch (const std::bad_alloc&) {
        OnOutOfMemory();
    }
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return Deliver(receiver, event);
    } catch (const std::bad_alloc&) {
        OnOutOfMemory();
        return true;
    }
}

void Application::OnOutOfMemory()
{
    if (!outOfMemory)
        throw;
    outOfMemory();
}

bool Application::Deliver(QObject* receiver, QEvent* event)
{
    // Must come before type-ahead: a key first releases the characters composed before it, and
    // these pass through Deliver again, so type-ahead can hold them ahead of the key.
    if (composedInput.Hold(*receiver, *event))
        return true;
    if (typeAhead.IsCollecting() && typeAhead.Hold(*receiver, *event))
        return true;

    if (IsKeyEvent(*event) && receiver->isWindowType()) {
        // Replaying or routing can run handlers that destroy the window. The pointer is then null,
        // and the event must not go on to Qt.
        const QPointer window(receiver);
        auto& key = static_cast<QKeyEvent&>(*event);
        if (key.spontaneous() && IsPumping() && typeAhead.HoldFromEscape(*receiver, key))
            return true;
        if (key.spontaneous())
            typeAhead.Replay();
        if (keys.Route(key) || !window)
            return true;
    } else if (event->type() == QEvent::MouseButtonPress && receiver->isWidgetType()) {
        // Set only while Enter runs, which is when IsPressingInside can be true; the press itself
        // is delivered below.
        const QScopedValueRollback pressing(pressed_, QPointer(static_cast<QWidget*>(receiver)));
        Enter(*pressed_);
    } else if (event->type() == QEvent::Shortcut &&
               ClickByMnemonic(*receiver, static_cast<QShortcutEvent&>(*event))) {
        return true;
    } else if (event->type() == QEvent::UpdateRequest && receiver->isWidgetType() && running &&
               repaints.Hold(static_cast<QWidget&>(*receiver))) {
        return true;
    }
    return QApplication::notify(receiver, event);
}

void Application::OnAboutToBlock()
{
    if (typeAhead.Replay()) {
        // The replayed keys may have left new work, so the loop makes another round before it
        // sleeps; the steps below wait for that.
        eventDispatcher()->wakeUp();
        return;
    }
    // After the held keys: they were typed before any composed character that still waits.
    composedInput.Release();
    // A modal dialog's loop has a level above 1, and a pump has a handler waiting beneath it; in
    // both, freeing windows could pull one from under its own code.
    if (running && thread()->loopLevel() == 1 && !IsPumping())
        RunIdle();
}

void Application::OnStateChanged(Qt::ApplicationState state)
{
    const bool away = state != Qt::ApplicationActive;
    // Only a change from away to active counts, so the first activation at the start does not,
    // unless an inactive state came before it. RunIdle picks the flag up.
    if (std::exchange(userIsAway_, away) && !away)
        userCameBack_ = true;
}

} // namespace jarv::qt
