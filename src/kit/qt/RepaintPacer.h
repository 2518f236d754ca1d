#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace jarv::qt {

/// Merges repaints that follow one another faster than the screen can show them. The first is never delayed.
class RepaintPacer {
public:
    RepaintPacer();

    /// True if the window's request comes too soon. It is then met at the screen's next frame.
    bool Hold(QWidget& window);
    /// Meets it now: for a handler that goes on working, and so keeps that moment from coming.
    void Release();

private:
    QElapsedTimer sinceRepaint_;
    QTimer wait_;
    QPointer<QWidget> held_;
};

/// Paints what is due in a top-level window, however recent its last repaint.
void RepaintNow(QWidget& window);

} // namespace jarv::qt
