#pragma once

#include "kit/qt/Workspace.h"

#include <QBoxLayout>
#include <QMainWindow>

#include <array>
#include <optional>

namespace jarv::qt {

/// The top-level window of a `KitMdiFrame`.
class FrameWindow : public QMainWindow {
public:
    explicit FrameWindow(std::string_view title);

    /// No event reaches the frame before this, nor after it with null.
    void Serve(KitMdiFrame* frame) { frame_ = frame; }

    Workspace& Area() const { return *workspace_; }
    std::string Title() const;
    /// What is inside the window manager's border, as it is when the frame is neither minimized nor
    /// maximized.
    QRect NormalBounds() const;
    void Place(const QRect& inside);
    /// The first margin of a side is the outermost.
    void Dock(QWidget& margin, Side side);

    /// The keys that work the menu bar and the children when the keymap has no use for them.
    bool HandleSystemKey(const KeyEvent& key);

private:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    void UpdateTitle();
    void KeepInSight(const QRect& inside);
    bool OpenMenu(QAction* title);
    QAction* MenuWithMnemonic(Key key) const;
    bool HandleChildKey(const KeyEvent& key, KitMdiChild& child);

    KitMdiFrame* frame_ = nullptr;
    std::string title_;
    Workspace* workspace_ = nullptr;
    std::array<QBoxLayout*, 4> sides_{};
    ShowMode reportedMode_ = ShowMode::Normal;
    /// Asked for before the frame was first shown.
    std::optional<QRect> place_;
};

} // namespace jarv::qt
