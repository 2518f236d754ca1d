#include "kit/qt/FrameWindow.h"

#include "kit/qt/Convert.h"
#include "kit/qt/Window.h"
#include "kit/ui/KitApplication.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QWindow>

#include <utility>

namespace jarv::qt {
namespace {

constexpr QSize ComfortableSize(1100, 820);
constexpr Key MinusKey{0xBD};

std::vector<std::string> LocalFiles(const QMimeData& dragged)
{
    std::vector<std::string> paths;
    for (const QUrl& url : dragged.urls()) {
        if (url.isLocalFile())
            paths.push_back(url.toLocalFile().toStdString());
    }
    return paths;
}

} // namespace

FrameWindow::FrameWindow(std::string_view title) : title_(title)
{
    auto* centre = new QWidget(this);
    workspace_ = new Workspace(centre, [this] { UpdateTitle(); });
    sides_ = {new QBoxLayout(QBoxLayout::LeftToRight), new QBoxLayout(QBoxLayout::RightToLeft),
              new QBoxLayout(QBoxLayout::TopToBottom), new QBoxLayout(QBoxLayout::BottomToTop)};
    const auto [left, right, top, bottom] = sides_;

    auto* grid = new QGridLayout(centre);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    grid->addLayout(top, 0, 0, 1, 3);
    grid->addLayout(left, 1, 0);
    grid->addWidget(workspace_, 1, 1);
    grid->addLayout(right, 1, 2);
    grid->addLayout(bottom, 2, 0, 1, 3);
    setCentralWidget(centre);

    setAcceptDrops(true);
    resize(ComfortableSize.boundedTo(screen()->availableSize() * 0.9));
    UpdateTitle();
}

std::string FrameWindow::Title() const
{
    const KitMdiChild* child = workspace_->Active();
    if (child && child->CurrentShowMode() == ShowMode::Maximized)
        return title_ + " - [" + child->Title() + ']';
    return title_;
}

QRect FrameWindow::NormalBounds() const
{
    if (ShowModeOf(*this) == ShowMode::Normal || !normalGeometry().isValid())
        return geometry();
    return normalGeometry();
}

/// The border is left out. A place that includes it leaves Qt and the window manager to work it out between
/// them while the frame is first shown, and under load the frame may then come up a border's size away.
void FrameWindow::Place(const QRect& inside)
{
    place_ = OnScreen(inside);
    setGeometry(*place_);
}

void FrameWindow::Dock(QWidget& margin, Side side)
{
    sides_.at(static_cast<std::size_t>(side))->addWidget(&margin);
}

bool FrameWindow::HandleSystemKey(const KeyEvent& key)
{
    if (key.key == FunctionKey(10) && key.modifiers == Modifiers::None)
        return OpenMenu(menuBar()->actions().value(0));
    // Where the window manager leaves Alt+F4 to the window, it still closes the frame.
    if (key.key == FunctionKey(4) && key.modifiers == Modifiers::Alt) {
        close();
        return true;
    }
    // With Shift, a menu can still be reached when the keymap has taken its letter.
    const bool isMnemonic =
        key.modifiers == Modifiers::Alt || key.modifiers == (Modifiers::Alt | Modifiers::Shift);
    if (isMnemonic && OpenMenu(MenuWithMnemonic(key.key)))
        return true;
    return workspace_->Active() && HandleChildKey(key, *workspace_->Active());
}

bool FrameWindow::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    const ShowMode mode = ShowModeOf(*this);
    if (event->type() == QEvent::WindowTitleChange && frame_) {
        // Qt writes a maximized child into the title too, but not always the right one.
        UpdateTitle();
    } else if (event->type() == QEvent::WindowActivate && place_) {
        if (mode == ShowMode::Normal)
            KeepInSight(*place_);
        place_.reset();
    } else if (event->type() == QEvent::WindowStateChange && std::exchange(reportedMode_, mode) != mode &&
               frame_) {
        frame_->OnShowModeChanged(mode);
    }
    return handled;
}

void FrameWindow::closeEvent(QCloseEvent* event)
{
    event->setAccepted(!frame_ || frame_->OnClose());
    if (event->isAccepted())
        TheApplication->Quit();
}

void FrameWindow::dragEnterEvent(QDragEnterEvent* event)
{
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(!LocalFiles(*event->mimeData()).empty());
}

/// The files are opened afterwards, so that a message box does not hold up the program they come from.
void FrameWindow::dropEvent(QDropEvent* event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (KitMdiFrame* frame = frame_)
        frame->Post([frame, paths = LocalFiles(*event->mimeData())] { frame->OnDropFiles(paths); });
}

void FrameWindow::UpdateTitle()
{
    setWindowTitle(ToQt(Title()));
}

/// Only once it is shown does the window manager's border have a size, and a place that was in sight without
/// it may put the status bar below the screen. What counts is the place asked for: the one that the frame
/// has just then may still be where the window manager first put it.
void FrameWindow::KeepInSight(const QRect& inside)
{
    const QMargins border = windowHandle()->frameMargins();
    const QRect inSight = OnScreen(inside.marginsAdded(border)).marginsRemoved(border);
    if (inSight != inside)
        setGeometry(inSight);
}

bool FrameWindow::OpenMenu(QAction* title)
{
    if (!title)
        return false;
    menuBar()->setActiveAction(title);
    QMenu& menu = *title->menu();
    menu.setActiveAction(menu.actions().value(0));
    return true;
}

QAction* FrameWindow::MenuWithMnemonic(Key key) const
{
    for (QAction* title : menuBar()->actions()) {
        if (QKeySequence::mnemonic(title->text())[0].key() == static_cast<int>(key) &&
            key >= CharacterKey('0') && key <= CharacterKey('Z'))
            return title;
    }
    return nullptr;
}

bool FrameWindow::HandleChildKey(const KeyEvent& key, KitMdiChild& child)
{
    const bool cycles = key.key == FunctionKey(6) || key.key == Key::Tab;
    if (cycles && key.modifiers == Modifiers::Ctrl)
        workspace_->ActivateNext();
    else if (cycles && key.modifiers == (Modifiers::Ctrl | Modifiers::Shift))
        workspace_->ActivatePrevious();
    else if (key.key == FunctionKey(4) && key.modifiers == Modifiers::Ctrl)
        child.OnClose();
    else if (key.key == MinusKey && key.modifiers == Modifiers::Alt)
        SubWindow(child).showSystemMenu();
    else
        return false;
    return true;
}

} // namespace jarv::qt
