/*
 * Runs the child windows of an MDI frame: `children_` owns them, `stacking_` orders those that are
 * shown, and `active_` names the active one, whatever Qt holds. Showing, activating, cycling and
 * destroying the active child all lead through ChangeActive, which tells the children and calls
 * Enforce to press the choice on Qt. Between calls, `active_` is null or the front of `stacking_`.
 * When Qt activates another window by itself, a queued Enforce sets it back.
 */
#include "kit/qt/Workspace.h"

#include "kit/qt/Application.h"
#include "kit/qt/Arrangement.h"
#include "kit/qt/Window.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace jarv::qt {
namespace {

bool IsMinimized(const KitMdiChild* child)
{
    return SubWindow(*child).isMinimized();
}

/// Qt's own ways to do this would also take the keyboard for the frame, from a dialog or another program.
void SetMode(QMdiSubWindow& window, ShowMode mode)
{
    if (ShowModeOf(window) == mode)
        return;
    window.setWindowState(mode == ShowMode::Maximized   ? Qt::WindowMaximized
                          : mode == ShowMode::Minimized ? Qt::WindowMinimized
                                                        : Qt::WindowNoState);
}

/// Only the active child is ever maximized. True when this one was.
bool Unmaximize(const KitMdiChild* child)
{
    const bool maximized = child && child->CurrentShowMode() == ShowMode::Maximized;
    if (maximized)
        SetMode(SubWindow(*child), ShowMode::Normal);
    return maximized;
}

} // namespace

QMdiSubWindow& SubWindow(const KitMdiChild& child)
{
    return static_cast<QMdiSubWindow&>(*child.Native().widget);
}

Workspace::Workspace(QWidget* parent, std::function<void()> changed)
    : QMdiArea(parent), changed_(std::move(changed))
{
    // ChangeActive hands on the maximized state itself, so Qt must not do it too.
    setOption(DontMaximizeSubWindowOnActivation);
    connect(this, &QMdiArea::subWindowActivated, this, [this](const QMdiSubWindow* window) {
        // Null means that Qt has no active window, which is left alone. Enforce activates the
        // window of `active_`, so its own signal does not queue another round.
        if (window && active_ && window != &SubWindow(*active_))
            EnforceLater();
    });
}

void Workspace::Adopt(std::unique_ptr<KitMdiChild> child)
{
    children_.push_back(std::move(child));
}

void Workspace::Destroy(KitMdiChild& child)
{
    // Taken out first, so that the front chosen below is another child.
    std::erase(stacking_, &child);
    QMdiSubWindow& window = SubWindow(child);
    // Handing on the active place may still resize the window; it must not speak of its size any more.
    ExpireWindowsIn(window);
    if (active_ == &child)
        ChangeActive(stacking_.empty() ? nullptr : stacking_.front());
    window.hide();
    removeSubWindow(&window);

    const auto owner = std::ranges::find(children_, &child, &std::unique_ptr<KitMdiChild>::get);
    if (owner != children_.end()) {
        // Ownership moves to the application, so erasing drops an empty pointer and deletes
        // nothing here.
        App().FreeLater(std::move(*owner));
        children_.erase(owner);
    }
    Enforce();
}

void Workspace::DestroyAll()
{
    // Cleared first, so that Destroy does not activate the remaining children one after the other
    // on the way.
    active_ = nullptr;
    stacking_.clear();
    while (!children_.empty())
        Destroy(*children_.back());
    App().FreeWindows();
}

std::vector<KitMdiChild*> Workspace::Children() const
{
    std::vector<KitMdiChild*> children;
    for (const auto& child : children_)
        children.push_back(child.get());
    return children;
}

void Workspace::Show(KitMdiChild& child, ShowMode mode)
{
    const QScopedValueRollback showing(showing_, true);
    Reveal(child);
    // Without an active child, even NoActivate goes on and activates this one.
    if (mode == ShowMode::NoActivate && active_)
        return Enforce();

    // Done before ChangeActive, which would otherwise find the old child maximized and maximize
    // the new one against the mode asked for.
    if (active_ != &child)
        Unmaximize(active_);
    SetMode(SubWindow(child),
            mode == ShowMode::Maximized || mode == ShowMode::Minimized ? mode : ShowMode::Normal);
    Activate(child);
}

void Workspace::Activate(KitMdiChild& child)
{
    Reveal(child);
    std::erase(stacking_, &child);
    stacking_.insert(stacking_.begin(), &child);
    ChangeActive(&child);
}

void Workspace::ActivateNext()
{
    if (stacking_.size() < 2)
        return;
    // From A, B, C to B, C, A: the old front goes to the very back, where ActivatePrevious finds
    // it again.
    std::rotate(stacking_.begin(), stacking_.begin() + 1, stacking_.end());
    SubWindow(*stacking_.back()).lower();
    ChangeActive(stacking_.front());
}

void Workspace::ActivatePrevious()
{
    if (!stacking_.empty())
        Activate(*stacking_.back());
}

void Workspace::Arrange(KitMdiFrame::Arrangement arrangement)
{
    if (arrangement != KitMdiFrame::Arrangement::Icons)
        Unmaximize(active_);
    std::vector<QMdiSubWindow*> icons;
    std::vector<QMdiSubWindow*> windows;
    for (const KitMdiChild* child : stacking_)
        (IsMinimized(child) ? icons : windows).push_back(&SubWindow(*child));
    const QRect room = ArrangeIcons(icons, viewport()->rect());
    if (arrangement != KitMdiFrame::Arrangement::Icons)
        ArrangeWindows(windows, room, arrangement);
    Enforce();
}

/// Keys must not go on into a window that the user has put out of sight.
void Workspace::OnShowModeChanged(KitMdiChild& child)
{
    changed_();
    if (showing_ || &child != active_ || !IsMinimized(&child))
        return;
    // Posted, so the choice is made from the order at that time. If the child has been restored by
    // then, it is still in front and is found itself; if all are minimized, nothing changes.
    child.Post([this] {
        const auto next = std::ranges::find_if_not(stacking_, IsMinimized);
        if (next != stacking_.end())
            Activate(**next);
    });
}

void Workspace::showEvent(QShowEvent* event)
{
    QMdiArea::showEvent(event);
    EnforceLater();
}

void Workspace::Reveal(KitMdiChild& child)
{
    if (std::ranges::find(stacking_, &child) != stacking_.end())
        return;
    QMdiSubWindow& window = SubWindow(child);
    // A window that was given a size keeps it. Others cascade by the number of children already
    // shown, so this comes before the child joins the list.
    if (!window.testAttribute(Qt::WA_Resized)) {
        const QRect room = isVisible() ? viewport()->rect() : this->window()->rect();
        window.setGeometry(CascadePlace(room, static_cast<int>(stacking_.size())));
    }
    stacking_.push_back(&child);
    window.show();
}

void Workspace::ChangeActive(KitMdiChild* child)
{
    // Exchanged before any child is told, so that their handlers already see the new active child.
    KitMdiChild* previous = std::exchange(active_, child);
    if (previous && previous != child) {
        if (previous->Native().IsAlive())
            previous->OnMdiActivate(false);
        if (Unmaximize(previous) && child)
            SetMode(SubWindow(*child), ShowMode::Maximized);
    }
    Enforce();
    // A handler called above may have activated yet another child; this one is then not told that
    // it is active.
    if (child && previous != child && active_ == child)
        child->OnMdiActivate(true);
}

void Workspace::Enforce()
{
    if (active_) {
        QMdiSubWindow& window = SubWindow(*active_);
        setActiveSubWindow(&window);
        window.raise();
        // A minimized or empty window has no content to type into, so its frame takes the focus.
        QWidget* content = window.isMinimized() ? nullptr : window.widget();
        (content ? content : &window)->setFocus();
    }
    changed_();
}

void Workspace::EnforceLater()
{
    // Queued, so that Qt finishes its own change first; with the area as context, the call is
    // dropped if the area goes before.
    QMetaObject::invokeMethod(
        this, [this] { Enforce(); }, Qt::QueuedConnection);
}

} // namespace jarv::qt
