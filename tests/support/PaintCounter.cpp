/*
 * Counts paint events with an event filter on the application, which must therefore exist before a
 * counter is made.
 */
#include "support/PaintCounter.h"

#include <QApplication>
#include <QEvent>

namespace jarv::test {

class PaintCounter::Filter : public QObject {
public:
    Filter() { qApp->installEventFilter(this); }

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        // The base class returns false, so the event still reaches its receiver.
        return QObject::eventFilter(receiver, event);
    }

    int count = 0;
};

PaintCounter::PaintCounter() : filter_(std::make_unique<Filter>()) {}

PaintCounter::~PaintCounter() = default;

int PaintCounter::Count() const
{
    return filter_->count;
}

} // namespace jarv::test
