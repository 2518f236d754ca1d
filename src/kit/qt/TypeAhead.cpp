/*
 * Queues input as calls while the program is busy, and makes those calls later in the order of
 * arrival. Collect runs the event loop with collecting_ set, Hold stores or discards an event, and
 * Replay empties the queue. Peek searches it for a key press, and a press that it has reported is
 * not delivered again.
 */
#include "kit/qt/TypeAhead.h"

#include "kit/qt/Application.h"
#include "kit/qt/ComposedInput.h"
#include "kit/qt/Keys.h"

#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QWindow>

namespace jarv::qt {
namespace {

constexpr int PeekInterval = 25;

/// A key goes where the keyboard is by then: an earlier one may have opened a dialog.
void DeliverKey(QEvent& event)
{
    if (QWindow* window = QGuiApplication::focusWindow())
        QCoreApplication::sendEvent(window, &event);
}

} // namespace

bool TypeAhead::Peek(Key key)
{
    // Collect can lead back here, hence the flag. Between collections, at least 25 ms apart, the
    // answer comes from what is already queued.
    if (!peeking_ && nextPeek_.hasExpired()) {
        const QScopedValueRollback peeking(peeking_, true);
        Collect();
        nextPeek_.setRemainingTime(PeekInterval);
    }

    bool pressed = false;
    for (Held& held : held_) {
        if (held.pressed == key)
            pressed = held.reported = true;
    }
    return pressed;
}

void TypeAhead::Collect(QEventLoop::ProcessEventsFlags flags)
{
    const QScopedValueRollback collecting(collecting_, true);
    ProcessEvents(flags | QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers);
}

bool TypeAhead::Hold(QObject& receiver, QEvent& event)
{
    switch (event.type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const KeyEvent key = FromQt(static_cast<QKeyEvent&>(event));
        // The event does not outlive this call, so a clone is kept; std::function needs a copyable
        // capture, hence the shared pointer.
        held_.push_back({[copy = std::shared_ptr<QEvent>(event.clone())] { DeliverKey(*copy); },
                         key.down ? key.key : Key::None});
        event.accept();
        return true;
    }
    case QEvent::InputMethod:
        Hold([meantFor = QPointer(&receiver), copy = std::shared_ptr<QEvent>(event.clone())] {
            SendToFocus(*copy, meantFor);
        });
        return true;
    case QEvent::MouseButtonRelease:
        Hold([target = QPointer(&receiver), copy = std::shared_ptr<QEvent>(event.clone())] {
            if (target)
                QCoreApplication::sendEvent(target, copy.get());
        });
        return true;
    // These are dropped, not queued: true here means dealt with, not kept.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::Drop:
    case QEvent::Close:
        event.ignore();
        return true;
    default:
        return false;
    }
}

bool TypeAhead::HoldFromEscape(QObject& receiver, QKeyEvent& event)
{
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    // Escape starts the queue, and later keys join it so that they cannot overtake it.
    const bool escape = event.key() == Qt::Key_Escape && event.type() != QEvent::KeyRelease;
    return (escape || !held_.empty()) && Hold(receiver, event);
}

void TypeAhead::Hold(std::function<void()> call)
{
    held_.push_back({std::move(call)});
}

bool TypeAhead::Replay()
{
    const bool any = !held_.empty();
    while (!held_.empty()) {
        // Taken off the queue before delivery, which may itself add calls or replay; calls added
        // meanwhile are made in this same loop.
        const Held held = std::move(held_.front());
        held_.pop_front();
        if (!held.reported)
            held.deliver();
    }
    return any;
}

} // namespace jarv::qt
