/*
 * Wraps a QWidget for the program and keeps a map from widgets back to the Impls that stand for
 * them, which lets focus changes find the windows around a widget. Each Impl holds a lifetime
 * token that others watch through weak pointers. The token can end before the objects do, and
 * posted calls check it before they run.
 */
#include "kit/qt/Application.h"
#include "kit/qt/Convert.h"
#include "kit/qt/Window.h"

#include <QScreen>

#include <unordered_map>

namespace jarv {
namespace {

// A multimap, as more than one Impl may stand for the same widget.
std::unordered_multimap<const QWidget*, KitWindow::Impl*> AllWindows;

} // namespace

KitWindow::Impl::Impl(QWidget* native, Ownership ownership)
    : widget(native), client(native), lifetime(std::make_shared<char>()), ownership_(ownership)
{
    AllWindows.emplace(native, this);
}

KitWindow::Impl::~Impl()
{
    // Searches by Impl and not by widget, since the widget may have gone first.
    std::erase_if(AllWindows, [this](const auto& entry) { return entry.second == this; });
    if (ownership_ == Ownership::Owned)
        delete widget;
}

std::vector<QPointer<KitWindow::Impl>> qt::WindowsAround(const QWidget* widget)
{
    std::vector<QPointer<KitWindow::Impl>> windows;
    // Climbs from the widget to its top-level window and stops there, so the owner of a dialog is
    // not included. The innermost window comes first.
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        for (auto [entry, end] = AllWindows.equal_range(widget); entry != end; ++entry) {
            if (entry->second->widget && entry->second->IsAlive())
                windows.emplace_back(entry->second);
        }
    }
    return windows;
}

void qt::Enter(const QWidget& widget)
{
    // A handler may destroy windows further on in the list; their pointers are null by the time
    // they are reached.
    for (const auto& window : WindowsAround(&widget)) {
        if (window)
            window->OnEntered();
    }
}

ShowMode qt::ShowModeOf(const QWidget& window)
{
    if (window.isMinimized())
        return ShowMode::Minimized;
    return window.isMaximized() ? ShowMode::Maximized : ShowMode::Normal;
}

QRect qt::OnScreen(QRect wanted)
{
    const QScreen* screen = QGuiApplication::screenAt(wanted.center());
    const QRect room = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
    // In a room of 1000 by 800, a window of 1200 by 500 becomes 900 by 500. The clamps below rely
    // on this, as their upper bound must not fall under the lower one.
    if (wanted.width() > room.width() || wanted.height() > room.height())
        wanted.setSize(wanted.size().boundedTo(room.size() * 0.9));
    // Moves the window just far enough to fit: in a room from 0 to 1000, one 300 wide at 900 goes
    // to 700.
    wanted.moveTo(std::clamp(wanted.left(), room.left(), room.left() + room.width() - wanted.width()),
                  std::clamp(wanted.top(), room.top(), room.top() + room.height() - wanted.height()));
    return wanted;
}

void qt::ExpireWindowsIn(const QWidget& widget)
{
    // A widget is not its own ancestor, so windows on the widget itself stay alive and only those
    // inside it expire.
    for (const auto& [key, window] : AllWindows) {
        if (widget.isAncestorOf(window->widget))
            window->lifetime.reset();
    }
}

KitWindow::KitWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

KitWindow::~KitWindow()
{
    // Ends the lifetime before Impl is taken down, so that nothing set off by that still counts
    // the window as alive.
    impl_->lifetime.reset();
}

void KitWindow::SetVisible(bool visible)
{
    impl_->widget->setVisible(visible);
}

bool KitWindow::IsVisible() const
{
    const QWidget& widget = *impl_->widget;
    // A child counts as visible if it would show once its window does, even while that window is
    // hidden.
    return widget.isWindow() ? widget.isVisible() : widget.isVisibleTo(widget.window());
}

void KitWindow::SetEnabled(bool enabled)
{
    impl_->widget->setEnabled(enabled);
}

bool KitWindow::IsEnabled() const
{
    return impl_->widget->isEnabled();
}

void KitWindow::SetFocus()
{
    if (!impl_->IsAlive())
        return;
    QWidget& widget = *impl_->widget;
    // Done first, so that an MDI child around the widget is active before the focus moves into it.
    qt::Enter(widget);
    if (!widget.isWindow())
        widget.setFocus();
    qt::App().MoveKeyboardTo(*widget.window());
}

Rect KitWindow::Bounds() const
{
    return qt::FromQt(QRect(impl_->widget->pos(), impl_->widget->size()));
}

void KitWindow::SetBounds(const Rect& bounds)
{
    QWidget& widget = *impl_->widget;
    // Only a top-level window is fitted to the screen; a child's bounds are relative to its
    // parent.
    const QRect place = widget.isWindow() ? qt::OnScreen(qt::ToQt(bounds)) : qt::ToQt(bounds);
    widget.resize(place.size());
    widget.move(place.topLeft());
}

Size KitWindow::ClientSize() const
{
    return qt::FromQt(impl_->client->size());
}

Point KitWindow::ClientToScreen(Point point) const
{
    return qt::FromQt(impl_->client->mapToGlobal(qt::ToQt(point)));
}

void KitWindow::Invalidate()
{
    impl_->client->update();
}

void KitWindow::Invalidate(const Rect& area)
{
    impl_->client->update(qt::ToQt(area));
}

void KitWindow::Post(std::function<void()> call)
{
    // The check is made when the call runs, not when it is posted, so a window may go in between.
    qt::App().Post([lifetime = Lifetime(), call = std::move(call)] {
        if (!lifetime.expired())
            call();
    });
}

std::weak_ptr<const void> KitWindow::Lifetime() const
{
    return impl_->lifetime;
}

} // namespace jarv
