#pragma once

#include "kit/ui/Keyboard.h"
#include "kit/ui/KitWindow.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace jarv {

/// The Qt side of a window. As the context of its signal connections, it ends them when the window goes.
struct KitWindow::Impl : QObject {
    enum class Ownership { Owned, Borrowed };

    explicit Impl(QWidget* native, Ownership ownership = Ownership::Owned);
    ~Impl() override;

    /// False once the window is closed for good. Its virtual functions must not be called from then on.
    bool IsAlive() const { return lifetime != nullptr; }

    /// This window, or one that it holds, is being clicked or given the focus.
    virtual void OnEntered() {}

    QPointer<QWidget> widget;
    /// The part that is painted and clicked, where that is not the whole.
    QPointer<QWidget> client;
    /// Sees the keys pressed in this window, or in one that it holds; true consumes the key.
    std::function<bool(const KeyEvent&)> onKey;
    std::shared_ptr<const void> lifetime;

private:
    Ownership ownership_;
};

namespace qt {

/// The living windows that hold a widget, from the inside out, as far as its top-level window.
std::vector<QPointer<KitWindow::Impl>> WindowsAround(const QWidget* widget);

/// Tells the windows around a widget that it is being clicked or given the focus.
void Enter(const QWidget& widget);

ShowMode ShowModeOf(const QWidget& window);

/// Wholly in sight, and as near to the place and size that the window wants as can be.
QRect OnScreen(QRect wanted);

/// Closes for good the window of this widget and all windows in it.
void ExpireWindowsIn(const QWidget& widget);

} // namespace qt
} // namespace jarv
