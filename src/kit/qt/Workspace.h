#pragma once

#include "kit/ui/KitMdi.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace jarv::qt {

QMdiSubWindow& SubWindow(const KitMdiChild& child);

/// The frame's area and the children in it. It keeps its own word on which child is active, and holds Qt to
/// that: Qt's changes whenever the frame is hidden or loses the keyboard.
class Workspace : public QMdiArea {
public:
    /// `changed` is called when the active child, its title or its show mode may have changed.
    Workspace(QWidget* parent, std::function<void()> changed);

    void Adopt(std::unique_ptr<KitMdiChild> child);
    void Destroy(KitMdiChild& child);
    void DestroyAll();

    /// In the order of their creation.
    std::vector<KitMdiChild*> Children() const;
    KitMdiChild* Active() const { return active_; }

    void Show(KitMdiChild& child, ShowMode mode);
    void Activate(KitMdiChild& child);
    void ActivateNext();
    void ActivatePrevious();
    void Arrange(KitMdiFrame::Arrangement arrangement);

    void OnChildChanged() { changed_(); }
    void OnShowModeChanged(KitMdiChild& child);

private:
    void showEvent(QShowEvent* event) override;
    void Reveal(KitMdiChild& child);
    void ChangeActive(KitMdiChild* child);
    void Enforce();
    void EnforceLater();

    std::function<void()> changed_;
    std::vector<std::unique_ptr<KitMdiChild>> children_;
    /// Those that are shown, from the front to the back.
    std::vector<KitMdiChild*> stacking_;
    KitMdiChild* active_ = nullptr;
    bool showing_ = false;
};

Workspace& WorkspaceOf(const KitMdiFrame& frame);

} // namespace jarv::qt
