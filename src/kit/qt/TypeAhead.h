#pragma once

#include "kit/ui/Keyboard.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>

class QKeyEvent;

namespace jarv::qt {

/// Keeps the input that comes before the program is ready for it: during a busy loop that looks for Escape,
/// and while the keyboard is on its way to or from a dialog. Qt shows input only by delivering it.
class TypeAhead {
public:
    /// Whether the key was pressed since the program became busy. A press that is reported is used up.
    bool Peek(Key key);
    bool IsPeeking() const { return peeking_; }

    /// Handles what is pending, but keeps input and posted calls, and lets no timer or socket speak.
    void Collect(QEventLoop::ProcessEventsFlags flags = {});
    bool IsCollecting() const { return collecting_; }

    /// True when the event is input, which must then not be delivered.
    bool Hold(QObject& receiver, QEvent& event);
    void Hold(std::function<void()> call);
    /// A pump would use up a tap of Escape between two peeks. This holds it, and the keys that follow it.
    bool HoldFromEscape(QObject& receiver, QKeyEvent& event);

    /// Delivers what was kept; false when there was nothing.
    bool Replay();

private:
    struct Held {
        std::function<void()> deliver;
        Key pressed = Key::None;
        bool reported = false;
    };

    std::deque<Held> held_;
    QDeadlineTimer nextPeek_;
    bool peeking_ = false;
    bool collecting_ = false;
};

} // namespace jarv::qt
