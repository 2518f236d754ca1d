/*
 * Builds a pane from a painted Surface, either alone or in a grid with two scroll bars. The bars
 * serve as input only: what the user does becomes a ScrollCode for the pane's OnScroll, and the
 * pane answers with SetScrollPosition. Content is scrolled separately, by ScrollContents on the
 * surface.
 */
#include "kit/ui/KitPane.h"

#include "kit/qt/Convert.h"
#include "kit/qt/RepaintPacer.h"
#include "kit/qt/Surface.h"
#include "kit/qt/Window.h"

#include <QGridLayout>
#include <QScrollBar>

namespace jarv {
namespace {

ScrollCode CodeOf(int action, bool dragging)
{
    switch (action) {
    case QScrollBar::SliderSingleStepSub:
        return ScrollCode::LineBack;
    case QScrollBar::SliderSingleStepAdd:
        return ScrollCode::LineForward;
    case QScrollBar::SliderPageStepSub:
        return ScrollCode::PageBack;
    case QScrollBar::SliderPageStepAdd:
        return ScrollCode::PageForward;
    case QScrollBar::SliderToMinimum:
        return ScrollCode::Start;
    case QScrollBar::SliderToMaximum:
        return ScrollCode::End;
    // A plain slider move lands here. With the thumb held it is a drag in progress; otherwise, as
    // with the wheel, the position is final at once.
    default:
        return dragging ? ScrollCode::ThumbTrack : ScrollCode::ThumbPosition;
    }
}

struct PaneImpl : KitWindow::Impl {
    // In a text view the widget holds surface and bars, while the client is the surface alone. In
    // a plain pane both are the same widget.
    PaneImpl(QWidget* native, qt::Surface* painted) : Impl(native), surface(painted) { client = painted; }

    QScrollBar* Bar(Axis axis) const { return axis == Axis::Horizontal ? horizontal : vertical; }

    qt::Surface* surface;
    // Both bars stay null in a plain pane, where setting a scroll range or position then does
    // nothing.
    QScrollBar* horizontal = nullptr;
    QScrollBar* vertical = nullptr;
};

PaneImpl& Self(const KitPane& pane)
{
    return static_cast<PaneImpl&>(pane.Native());
}

/// The bar only tells what the user did: its thumb stays where the pane puts it.
QScrollBar* MakeScrollBar(KitPane& pane, PaneImpl& impl, Axis axis)
{
    auto* bar = new QScrollBar(axis == Axis::Horizontal ? Qt::Horizontal : Qt::Vertical, impl.widget);
    // Nothing can be scrolled until SetScrollRange is called.
    bar->setRange(0, 0);
    QObject::connect(bar, &QScrollBar::actionTriggered, &impl, [&pane, bar, axis](int action) {
        // At this signal sliderPosition is where the user wants to go, while value is still the
        // old one: from 10, a step of one reports 11.
        pane.OnScroll(axis, CodeOf(action, bar->isSliderDown()), bar->sliderPosition());
        // Qt takes the position over as the value after this signal, so it is put back to the
        // value, which OnScroll may have changed. If the pane ignores a step from 10 to 11, the
        // bar stays at 10. A thumb being dragged is left with the mouse.
        if (!bar->isSliderDown())
            bar->setSliderPosition(bar->value());
    });
    // Ends the run of ThumbTrack codes with one ThumbPosition.
    QObject::connect(bar, &QScrollBar::sliderReleased, &impl, [&pane, bar, axis] {
        pane.OnScroll(axis, ScrollCode::ThumbPosition, bar->sliderPosition());
    });
    return bar;
}

std::unique_ptr<PaneImpl> MakePlainPane(QWidget* parent)
{
    auto* surface = new qt::Surface(parent);
    return std::make_unique<PaneImpl>(surface, surface);
}

std::unique_ptr<PaneImpl> MakeTextView(KitPane& pane, QWidget* parent)
{
    auto* view = new QWidget(parent);
    // Made before the bars, which need its widget as parent and the Impl itself as the context of
    // their connections.
    auto impl = std::make_unique<PaneImpl>(view, new qt::Surface(view));
    impl->surface->AcceptTyping();
    impl->horizontal = MakeScrollBar(pane, *impl, Axis::Horizontal);
    impl->vertical = MakeScrollBar(pane, *impl, Axis::Vertical);
    view->setFocusProxy(impl->surface);
    // Fills the corner between the bars, grid cell (1, 1), which holds no widget.
    view->setAutoFillBackground(true);

    auto* grid = new QGridLayout(view);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    grid->addWidget(impl->surface, 0, 0);
    grid->addWidget(impl->vertical, 0, 1);
    grid->addWidget(impl->horizontal, 1, 0);
    return impl;
}

} // namespace

// MakeTextView gets the pane before it is constructed, so it may only keep the reference for later
// signals and must not call the pane.
KitPane::KitPane(KitWindow& parent, Style style)
    : KitWindow(style == Style::Plain ? MakePlainPane(parent.Native().client)
                                      : MakeTextView(*this, parent.Native().client))
{
    Native().widget->show();
    Self(*this).surface->Serve(*this);
}

void KitPane::SetScrollRange(Axis axis, int maximum, int page)
{
    if (QScrollBar* bar = Self(*this).Bar(axis)) {
        // A negative maximum counts as 0 and a page below 1 as 1. If the maximum falls below the
        // current value, Qt lowers the value with it.
        bar->setMaximum(std::max(maximum, 0));
        bar->setPageStep(std::max(page, 1));
    }
}

void KitPane::SetScrollPosition(Axis axis, int position)
{
    // Setting the value does not trigger an action, so OnScroll is not called in return.
    if (QScrollBar* bar = Self(*this).Bar(axis))
        bar->setValue(position);
}

void KitPane::ScrollContents(const Rect& area, int dx, int dy)
{
    Self(*this).surface->Scroll(qt::ToQt(area), {dx, dy});
}

void KitPane::UpdateNow()
{
    // Repaints the whole top-level window and not just this pane.
    qt::RepaintNow(*Native().widget->window());
}

void KitPane::SetCaret(const Rect& bounds)
{
    Self(*this).surface->SetCaret(qt::ToQt(bounds));
}

void KitPane::ShowCaret(bool shown)
{
    Self(*this).surface->ShowCaret(shown);
}

} // namespace jarv
