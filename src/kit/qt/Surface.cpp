/*
 * Turns the Qt events of one widget into calls on its pane, and keeps the caret itself, so that
 * the pane paints without knowing of it. A change of the caret's place, visibility or focus ends
 * in RestartBlinking, which sets caretLit_; the timer then flips that flag, and paintEvent draws
 * by it. Calls to the pane can close it, so pane_ is tested again wherever several follow one
 * another.
 */
#include "kit/qt/Surface.h"

#include "kit/qt/Application.h"
#include "kit/qt/Canvas.h"
#include "kit/qt/Convert.h"
#include "kit/qt/Keys.h"
#include "kit/qt/Window.h"

#include <QApplication>

namespace jarv::qt {
namespace {

MouseButton ButtonOf(Qt::MouseButtons buttons)
{
    if (buttons & Qt::LeftButton)
        return MouseButton::Left;
    if (buttons & Qt::RightButton)
        return MouseButton::Right;
    return buttons & Qt::MiddleButton ? MouseButton::Middle : MouseButton::None;
}

MouseEvent MouseEventOf(const QMouseEvent& event)
{
    // A move has no button of its own, so the buttons held down are read instead; with several
    // held, left wins over right and right over middle.
    return {.position = FromQt(event.position().toPoint()),
            .button = ButtonOf(event.type() == QEvent::MouseMove ? event.buttons() : event.button()),
            .modifiers = FromQt(event.modifiers()),
            .doubleClick = event.type() == QEvent::MouseButtonDblClick};
}

} // namespace

Surface::Surface(QWidget* parent) : QWidget(parent)
{
    // Qt no longer clears the background, so the pane has to paint the whole region it is given.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void Surface::AcceptTyping()
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setCursor(Qt::IBeamCursor);
}

void Surface::Scroll(const QRect& area, QPoint distance)
{
    scroll(distance.x(), distance.y(), area);
    // The scroll moves the caret's pixels along with the text: both its own place and the one
    // where the copy landed need repainting.
    update(caret_);
    update(caret_.translated(distance));
}

void Surface::SetCaret(const QRect& bounds)
{
    if (bounds == caret_)
        return;
    update(std::exchange(caret_, bounds));
    RestartBlinking();
}

void Surface::ShowCaret(bool shown)
{
    if (std::exchange(caretShown_, shown) != shown)
        RestartBlinking();
}

void Surface::paintEvent(QPaintEvent* event)
{
    ReportSize();
    if (!pane_)
        return;
    QPainter painter(this);
    KitCanvas::Impl native{painter, event->region()};
    KitCanvas canvas(native);
    pane_->OnPaint(canvas);
    if (caretLit_) {
        // Difference with white inverts what lies beneath, so the caret shows on light and dark
        // text alike.
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
        painter.fillRect(caret_, Qt::white);
    }
}

void Surface::mousePressEvent(QMouseEvent* event)
{
    if (focusPolicy() != Qt::NoFocus)
        setFocus(Qt::MouseFocusReason);
    if (pane_)
        pane_->OnButtonDown(MouseEventOf(*event));
}

void Surface::mouseReleaseEvent(QMouseEvent* event)
{
    if (pane_)
        pane_->OnButtonUp(MouseEventOf(*event));
}

void Surface::mouseMoveEvent(QMouseEvent* event)
{
    if (pane_)
        pane_->OnMouseMove(MouseEventOf(*event));
}

void Surface::leaveEvent(QEvent*)
{
    if (pane_)
        pane_->OnMouseLeave();
}

void Surface::wheelEvent(QWheelEvent* event)
{
    constexpr int Notch = QWheelEvent::DefaultDeltasPerStep;
    const QPoint turn =
        event->modifiers() & Qt::ShiftModifier ? event->angleDelta().transposed() : event->angleDelta();
    // Turns too small for a line add up: with 3 lines a notch, a delta of 120 gives 360 and so
    // three steps, while one of 15 gives 45, which stays in wheelRest_ until the sum reaches 120.
    wheelRest_ += turn * QApplication::wheelScrollLines();

    const auto step = [this](Axis axis, int& rest) {
        for (; std::abs(rest) >= Notch && pane_; rest -= rest > 0 ? Notch : -Notch)
            pane_->OnScroll(axis, rest > 0 ? ScrollCode::LineBack : ScrollCode::LineForward, 0);
    };
    step(Axis::Vertical, wheelRest_.ry());
    step(Axis::Horizontal, wheelRest_.rx());
}

void Surface::keyPressEvent(QKeyEvent* event)
{
    // Shift is left out because the typed character already reflects it.
    Type(TypedText(*event), FromQt(event->modifiers() & ~Qt::ShiftModifier));
}

/// Dead keys and the compose key arrive this way.
void Surface::inputMethodEvent(QInputMethodEvent* event)
{
    Type(ToDocument(event->commitString()), Modifiers::None);
}

QVariant Surface::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return query == Qt::ImCursorRectangle ? caret_ : QWidget::inputMethodQuery(query);
}

void Surface::timerEvent(QTimerEvent*)
{
    caretLit_ = !caretLit_;
    update(caret_);
}

/// Also before a repaint, for a pane that had its size before it was ready to hear of it.
void Surface::ReportSize()
{
    // The new size is stored before the call, so a repaint from within OnSize does not report it
    // again. Without a pane nothing is stored, and the first paint after Serve reports it.
    if (pane_ && std::exchange(reportedSize_, size()) != size())
        pane_->OnSize(FromQt(size()));
}

void Surface::ReportFocus(const QFocusEvent& event)
{
    RestartBlinking();
    // A popup that takes or returns the focus still stops or starts the caret, but the pane is not
    // told.
    if (!pane_ || event.reason() == Qt::PopupFocusReason)
        return;
    pane_->OnFocus(event.gotFocus(), CauseOf(event));
}

FocusCause Surface::CauseOf(const QFocusEvent& event) const
{
    // Reads pane_ untested; ReportFocus has made sure of it.
    if (event.reason() == Qt::MouseFocusReason || App().IsPressingInside(*pane_->Native().widget))
        return FocusCause::Click;
    return event.reason() == Qt::ActiveWindowFocusReason ? FocusCause::WindowBack : FocusCause::Other;
}

void Surface::Type(std::string_view text, Modifiers modifiers)
{
    for (const char character : text) {
        if (pane_)
            pane_->OnChar(character, modifiers);
    }
}

void Surface::RestartBlinking()
{
    // Starting with the lit phase keeps the caret visible while it moves. A flash time of 1000
    // gives 500 ms lit and 500 dark; at zero or less it stays lit without a timer.
    caretLit_ = caretShown_ && hasFocus() && !caret_.isEmpty();
    update(caret_);
    if (const int phase = QApplication::cursorFlashTime() / 2; caretLit_ && phase > 0)
        blink_.start(phase, this);
    else
        blink_.stop();
}

} // namespace jarv::qt
