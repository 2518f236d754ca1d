#pragma once

#include "kit/ui/Keyboard.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>

namespace jarv::qt {

/// Lets a busy loop look at the keyboard. Qt shows input only by delivering it, so whatever arrives during
/// such a look is kept here until the program is free again.
class TypeAhead {
public:
    /// Whether the key was pressed since the program became busy. A press that is reported is used up.
    bool Peek(Key key);
    bool IsPeeking() const { return peeking_; }

    /// True when the event is input, which must then not be delivered.
    bool Hold(QObject& receiver, QEvent& event);
    void Hold(std::function<void()> call);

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
};

} // namespace jarv::qt
