#pragma once

#include "kit/ui/KitPane.h"

#include <QBasicTimer>
#include <QWidget>

namespace jarv::qt {

/// The client area of a pane: turns Qt's events into the pane's, and draws the caret over its painting.
class Surface : public QWidget {
public:
    explicit Surface(QWidget* parent);

    /// No event reaches the pane before this, nor after it is closed.
    void Serve(KitPane& pane) { pane_ = &pane; }
    void AcceptTyping();

    void Scroll(const QRect& area, QPoint distance);
    void SetCaret(const QRect& bounds);
    void ShowCaret(bool shown);

private:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent*) override { ReportSize(); }
    void focusInEvent(QFocusEvent* event) override { ReportFocus(*event); }
    void focusOutEvent(QFocusEvent* event) override { ReportFocus(*event); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void timerEvent(QTimerEvent*) override;
    bool focusNextPrevChild(bool) override { return false; }

    void ReportSize();
    void ReportFocus(const QFocusEvent& event);
    FocusCause CauseOf(const QFocusEvent& event) const;
    void Type(std::string_view text, Modifiers modifiers);
    void RestartBlinking();

    WindowPointer<KitPane> pane_;
    QSize reportedSize_;
    QPoint wheelRest_;
    QRect caret_;
    QBasicTimer blink_;
    bool caretShown_ = true;
    bool caretLit_ = false;
};

} // namespace jarv::qt
