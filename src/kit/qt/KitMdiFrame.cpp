/*
 * Implements the main frame as a thin layer over a FrameWindow and the Workspace inside it: calls
 * about the window go to the first, calls about children to the second. The constructor registers
 * the frame as the application's main window, where menus look for the receiver of highlighted
 * items, and the destructor takes that back once the children are gone. Items chosen from the
 * menus made by AddMenu end up in OnCommand.
 */
#include "kit/qt/Application.h"
#include "kit/qt/Canvas.h"
#include "kit/qt/Convert.h"
#include "kit/qt/FrameWindow.h"
#include "kit/qt/Menu.h"
#include "kit/qt/Window.h"

#include <QMenuBar>

namespace jarv {
namespace {

struct FrameImpl : KitWindow::Impl {
    using Impl::Impl;

    // Held by pointer, so that a reference returned by AddMenu stays valid when the vector grows.
    std::vector<std::unique_ptr<KitMenu>> menus;
};

qt::FrameWindow& WindowOf(const KitMdiFrame& frame)
{
    // The cast holds because the constructor gives each frame's Impl a FrameWindow.
    return static_cast<qt::FrameWindow&>(*frame.Native().widget);
}

} // namespace

qt::Workspace& qt::WorkspaceOf(const KitMdiFrame& frame)
{
    return WindowOf(frame).Area();
}

KitMdiFrame::KitMdiFrame(std::string_view title)
    : KitWindow(std::make_unique<FrameImpl>(new qt::FrameWindow(title)))
{
    WindowOf(*this).Serve(this);
    Native().onKey = [this](const KeyEvent& key) { return WindowOf(*this).HandleSystemKey(key); };
    qt::App().mainWindow = this;
    // A quit from before does not carry over to a new frame.
    qt::App().quitting = false;
}

KitMdiFrame::~KitMdiFrame()
{
    // Comes first, while the frame window still serves this object and the application still knows
    // it, so that whatever the children set off on their way out finds the frame.
    DestroyChildren();
    WindowOf(*this).Serve(nullptr);
    // Another frame may have registered since; its entry must stay.
    if (qt::App().mainWindow == this)
        qt::App().mainWindow = nullptr;
}

std::string KitMdiFrame::Title() const
{
    return WindowOf(*this).Title();
}

void KitMdiFrame::SetIcon(const KitBitmap& icon)
{
    // Set for the whole application, so windows without an icon of their own show it too.
    QApplication::setWindowIcon(icon.Native().pixmap);
}

void KitMdiFrame::Show(ShowMode mode)
{
    QWidget& window = WindowOf(*this);
    if (mode == ShowMode::Maximized) {
        window.showMaximized();
    } else if (mode == ShowMode::Minimized) {
        window.showMinimized();
    } else if (mode == ShowMode::Restore && window.isMinimized()) {
        // Only the minimized bit is cleared, so a window that was maximized before comes back
        // maximized; showNormal would lose that.
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.show();
    } else {
        // Restore ends up here as well when the window is not minimized, and so takes it out of
        // the maximized state.
        window.showNormal();
    }
}

ShowMode KitMdiFrame::CurrentShowMode() const
{
    return qt::ShowModeOf(WindowOf(*this));
}

Rect KitMdiFrame::NormalBounds() const
{
    return qt::FromQt(WindowOf(*this).NormalBounds());
}

void KitMdiFrame::SetNormalBounds(const Rect& bounds)
{
    WindowOf(*this).Place(qt::ToQt(bounds));
}

void KitMdiFrame::BringToFront()
{
    if (CurrentShowMode() == ShowMode::Minimized)
        Show(ShowMode::Restore);
    WindowOf(*this).raise();
    // A modal dialog blocks the frame, so the dialog is the one to activate when there is one.
    QWidget* modal = QApplication::activeModalWidget();
    (modal ? modal : &WindowOf(*this))->activateWindow();
}

void KitMdiFrame::Close()
{
    WindowOf(*this).close();
}

KitMenu& KitMdiFrame::AddMenu(std::string_view title)
{
    KitMenu& menu = *static_cast<FrameImpl&>(Native()).menus.emplace_back(std::make_unique<KitMenu>());
    QMenu& popup = menu.Native().menu;
    popup.setTitle(qt::ToQt(title));
    WindowOf(*this).menuBar()->addMenu(&popup);
    // The action's data is the item's id, stored there by KitMenu::Impl::Update.
    QObject::connect(&popup, &QMenu::triggered, &Native(),
                     [this](const QAction* action) { OnCommand(action->data().toInt()); });
    return menu;
}

std::vector<KitMdiChild*> KitMdiFrame::Children() const
{
    return qt::WorkspaceOf(*this).Children();
}

KitMdiChild* KitMdiFrame::ActiveChild() const
{
    return qt::WorkspaceOf(*this).Active();
}

void KitMdiFrame::ActivateNext()
{
    qt::WorkspaceOf(*this).ActivateNext();
}

void KitMdiFrame::ActivatePrevious()
{
    qt::WorkspaceOf(*this).ActivatePrevious();
}

void KitMdiFrame::Arrange(Arrangement arrangement)
{
    qt::WorkspaceOf(*this).Arrange(arrangement);
}

void KitMdiFrame::DestroyChildren()
{
    qt::WorkspaceOf(*this).DestroyAll();
}

void KitMdiFrame::AdoptChild(std::unique_ptr<KitMdiChild> child)
{
    qt::WorkspaceOf(*this).Adopt(std::move(child));
}

KitMdiMargin::KitMdiMargin(KitMdiFrame& frame, Side side, int thickness) : KitPane(frame)
{
    QWidget& margin = *Native().widget;
    // Only the measure across the side is fixed: a thickness of 24 at the top gives a height of
    // 24, while the width stays free to follow the frame.
    if (side == Side::Top || side == Side::Bottom)
        margin.setFixedHeight(thickness);
    else
        margin.setFixedWidth(thickness);
    WindowOf(frame).Dock(margin, side);
    margin.show();
}

} // namespace jarv
