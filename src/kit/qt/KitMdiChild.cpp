/*
 * Puts an MDI child on top of a QMdiSubWindow, with an Impl that holds the full title and the
 * workspace the child belongs to. What the user does to the sub-window arrives as Qt events and
 * goes on to the child's OnClose or to the workspace. Calls from the program run the other way,
 * through the workspace, and Show, Activate and Destroy do nothing once the child is no longer
 * alive.
 */
#include "kit/qt/Canvas.h"
#include "kit/qt/Convert.h"
#include "kit/qt/Window.h"
#include "kit/qt/Workspace.h"

#include <QCloseEvent>
#include <QMenu>

namespace jarv {
namespace {

class ChildWindow : public QMdiSubWindow {
public:
    ChildWindow()
    {
        setAttribute(Qt::WA_DeleteOnClose, false);
        // Those without an icon would move the window by the keymap's keys, or keep it over the active one.
        for (QAction* action : systemMenu()->actions()) {
            // The loop runs over the list that actions() returned by value, so removing an action
            // from the menu does not disturb it.
            if (action->icon().isNull() && !action->isSeparator())
                systemMenu()->removeAction(action);
            else if (!action->shortcuts().empty())
                action->setShortcut(QKeyCombination(Qt::ControlModifier, Qt::Key_F4));
        }
    }

    // Set by the KitMdiChild constructor. While it is null, a close request is refused and goes no
    // further.
    WindowPointer<KitMdiChild> owner;

private:
    void closeEvent(QCloseEvent* event) override
    {
        // Refusing the event keeps Qt from closing the window itself; whether it goes is left to
        // OnClose.
        event->ignore();
        // Later, so that Qt is done with the window before it can go.
        if (KitMdiChild* child = owner)
            child->Post([child] { child->OnClose(); });
    }

    void focusInEvent(QFocusEvent* event) override
    {
        QMdiSubWindow::focusInEvent(event);
        if (widget() && !isMinimized())
            widget()->setFocus();
    }

    // Tab must not make Qt move the focus on from here.
    bool focusNextPrevChild(bool) override { return false; }
};

struct ChildImpl : KitWindow::Impl {
    ChildImpl(KitMdiChild& owner, qt::Workspace& area) : Impl(new ChildWindow), child(owner), workspace(area)
    {
    }

    // Reached through qt::Enter, before a widget inside the child gets the focus. A hidden child,
    // or one that is active already, is left as it is.
    void OnEntered() override
    {
        if (!widget->isHidden() && workspace.Active() != &child)
            workspace.Activate(child);
    }

    /// An icon has room for the end of a path only.
    void ShowTitle() const
    {
        // Minimized, "src/kit/a.cpp" shows as "a.cpp". Without a slash, rfind gives npos, npos + 1
        // wraps round to 0 and the whole title stays.
        widget->setWindowTitle(qt::ToQt(widget->isMinimized() ? title.substr(title.rfind('/') + 1) : title));
    }

    KitMdiChild& child;
    qt::Workspace& workspace;
    // Always the whole title, since the window's own may hold only its end.
    std::string title;
};

ChildImpl& Self(const KitMdiChild& child)
{
    return static_cast<ChildImpl&>(child.Native());
}

} // namespace

KitMdiChild::KitMdiChild(KitMdiFrame& frame, std::string_view title)
    : KitWindow(std::make_unique<ChildImpl>(*this, qt::WorkspaceOf(frame)))
{
    auto& window = static_cast<ChildWindow&>(qt::SubWindow(*this));
    window.owner = this;
    Self(*this).workspace.addSubWindow(&window);
    window.hide();
    // Qt then takes the window as one whose size nobody has chosen yet.
    window.setAttribute(Qt::WA_Resized, false);
    SetTitle(title);

    QObject::connect(&window, &QMdiSubWindow::windowStateChanged, &Native(),
                     [this](Qt::WindowStates before, Qt::WindowStates now) {
                         // The exclusive or leaves the bits that changed. Going from none to
                         // active leaves only WindowActive, which is masked out, so nothing
                         // happens; minimizing leaves WindowMinimized and goes on.
                         if (!Native().IsAlive() || !((before ^ now) & ~Qt::WindowActive))
                             return;
                         Self(*this).ShowTitle();
                         Self(*this).workspace.OnShowModeChanged(*this);
                     });
}

std::string KitMdiChild::Title() const
{
    return Self(*this).title;
}

void KitMdiChild::SetTitle(std::string_view title)
{
    if (Self(*this).title == title)
        return;
    Self(*this).title = title;
    Self(*this).ShowTitle();
    Self(*this).workspace.OnChildChanged();
}

void KitMdiChild::SetIcon(const KitBitmap& icon)
{
    Native().widget->setWindowIcon(icon.Native().pixmap);
}

void KitMdiChild::SetContent(KitWindow& content)
{
    qt::SubWindow(*this).setWidget(content.Native().widget);
    // From here on the size, coordinates and repaints of the client area are those of the content,
    // not of the sub-window with its title bar.
    Native().client = content.Native().widget;
}

void KitMdiChild::Show(ShowMode mode)
{
    if (Native().IsAlive())
        Self(*this).workspace.Show(*this, mode);
}

ShowMode KitMdiChild::CurrentShowMode() const
{
    return qt::ShowModeOf(*Native().widget);
}

void KitMdiChild::Activate()
{
    if (Native().IsAlive())
        Self(*this).workspace.Activate(*this);
}

void KitMdiChild::Destroy()
{
    if (Native().IsAlive())
        Self(*this).workspace.Destroy(*this);
}

} // namespace jarv
