#pragma once

#include "kit/qt/ComposedInput.h"
#include "kit/qt/KeyRouter.h"
#include "kit/qt/RepaintPacer.h"
#include "kit/qt/TypeAhead.h"
#include "kit/ui/KitWindow.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace jarv {

class KitMdiFrame;

namespace qt {

/// What all windows share: the road of input, and the work that waits until no handler is running.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    void Post(std::function<void()> call);
    /// Keeps a window until no handler can be using it.
    void FreeLater(std::unique_ptr<KitWindow> window);
    void FreeWindows() { closedWindows_.clear(); }

    /// Gives a top-level window the keyboard, unless another program or a modal dialog has it.
    void MoveKeyboardTo(QWidget& window);

    /// Handles what is pending; true when the program is quitting.
    bool Pump(QEventLoop::ProcessEventsFlags flags);
    bool IsPumping() const { return pumps_ > 0; }

    /// Only for when no handler is running.
    void RunIdle();

    /// While a press inside the widget brings its window forward, before the press is delivered.
    bool IsPressingInside(const QWidget& area) const { return pressed_ && area.isAncestorOf(pressed_); }

    bool notify(QObject* receiver, QEvent* event) override;

    KitMdiFrame* mainWindow = nullptr;
    std::function<void()> idleHandler;
    std::function<void()> outOfMemory;
    KeyRouter keys;
    ComposedInput composedInput;
    TypeAhead typeAhead;
    RepaintPacer repaints;
    bool running = false;
    bool quitting = false;
    int postedCalls = 0;
    int waitCursors = 0;
    int bellsRung = 0;

private:
    bool Deliver(QObject* receiver, QEvent* event);
    /// Where an exception would pass into Qt, which is not made for them. Only from a handler of one.
    void OnOutOfMemory();
    void OnAboutToBlock();
    void OnStateChanged(Qt::ApplicationState state);

    std::vector<std::unique_ptr<KitWindow>> closedWindows_;
    QPointer<QWidget> keyboardAskedFor_;
    QPointer<QWidget> pressed_;
    int pumps_ = 0;
    bool userIsAway_ = false;
    bool userCameBack_ = false;
};

/// Handles what is pending from inside a handler.
void ProcessEvents(QEventLoop::ProcessEventsFlags flags);

inline Application& App()
{
    return *static_cast<Application*>(QCoreApplication::instance());
}

} // namespace qt
} // namespace jarv
