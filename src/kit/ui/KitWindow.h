#pragma once

#include "kit/ui/Geometry.h"

#include <functional>
#include <memory>

namespace jarv {

/// How a frame or an MDI child is shown. The values are those of the INI file.
enum class ShowMode { Normal = 1, Minimized = 2, Maximized = 3, NoActivate = 4, Restore = 9 };

/// The base of everything on the screen. The object owns its native window.
///
/// Text given to the kit is shown as UTF-8 where it is valid UTF-8, and as Windows-1252 otherwise.
class KitWindow {
public:
    virtual ~KitWindow();
    KitWindow(const KitWindow&) = delete;
    KitWindow& operator=(const KitWindow&) = delete;

    void SetVisible(bool visible);
    bool IsVisible() const;
    void SetEnabled(bool enabled);
    bool IsEnabled() const;
    void SetFocus();

    /// In the parent's coordinates. A top-level window has the corner of its border and the size of what is
    /// inside that, and is kept on the screen.
    Rect Bounds() const;
    void SetBounds(const Rect& bounds);
    Size ClientSize() const;
    Point ClientToScreen(Point point) const;

    /// Asks for a repaint when the event loop is next free.
    void Invalidate();
    void Invalidate(const Rect& area);

    /// Calls the function from the event loop, unless this window is gone by then.
    void Post(std::function<void()> call);

    /// Expires when the window is closed for good or destroyed: see `WindowPointer`.
    std::weak_ptr<const void> Lifetime() const;

    struct Impl;
    Impl& Native() const { return *impl_; }

protected:
    explicit KitWindow(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> impl_;
};

/// A pointer to a window that someone else owns. It turns null when the window is gone.
template <typename Window>
class WindowPointer {
public:
    WindowPointer() = default;
    WindowPointer(Window* window) : window_(window)
    {
        if (window)
            lifetime_ = window->Lifetime();
    }

    Window* Get() const { return lifetime_.expired() ? nullptr : window_; }
    operator Window*() const { return Get(); }
    Window* operator->() const { return Get(); }

private:
    Window* window_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};

} // namespace jarv
