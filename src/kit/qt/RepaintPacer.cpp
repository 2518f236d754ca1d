/*
 * Lets a repaint through once a frame's time has passed since the last one, and otherwise
 * remembers the window and paints it from a one-shot timer.
 */
#include "kit/qt/RepaintPacer.h"

#include <QEvent>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace jarv::qt {
namespace {

int FrameMilliseconds(const QWidget& window)
{
    constexpr qreal SlowestRate = 60;
    // A 144 Hz screen gives 6 ms; one that reports 30 Hz counts as 60 and gives 16.
    return static_cast<int>(1000 / std::max(window.screen()->refreshRate(), SlowestRate));
}

} // namespace

RepaintPacer::RepaintPacer()
{
    sinceRepaint_.start();
    wait_.setSingleShot(true);
    wait_.callOnTimeout([this] { Release(); });
}

bool RepaintPacer::Hold(QWidget& window)
{
    // While one window waits, another is neither held nor counted as a repaint.
    if (held_)
        return held_ == &window;

    const qint64 early = FrameMilliseconds(window) - sinceRepaint_.elapsed();
    if (early <= 0) {
        sinceRepaint_.start();
        return false;
    }
    held_ = &window;
    wait_.start(static_cast<int>(early));
    return true;
}

void RepaintPacer::Release()
{
    if (QWidget* window = std::exchange(held_, nullptr)) {
        sinceRepaint_.start();
        RepaintNow(*window);
    }
}

void RepaintNow(QWidget& window)
{
    QEvent request(QEvent::UpdateRequest);
    static_cast<QObject&>(window).event(&request);
}

} // namespace jarv::qt
