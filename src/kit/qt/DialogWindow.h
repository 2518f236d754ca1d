#pragma once

#include <QDialog>

#include <functional>

namespace jarv::qt {

/// The window of a dialog that is built from a layout. It has the size that its controls need, and grows
/// while it is shown when a text needs more room; it does not shrink meanwhile, so that its buttons stay
/// where they are as texts come and go. The user has nothing to gain from resizing it, so the desktop gives
/// it no border or button for that. Wherever it is put, it stays wholly on the screen.
class DialogWindow : public QDialog {
public:
    using QDialog::QDialog;

    /// Escape and the close box.
    void reject() override;

    /// Takes the size that the controls need.
    void Fit();

    std::function<void()> onReject;

private:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    QSize Needed() const;
    void KeepInSight();
};

} // namespace jarv::qt
