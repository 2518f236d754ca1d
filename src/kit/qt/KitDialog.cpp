/*
 * Builds a dialog from its layout, routes its buttons and keys, and closes it. Clicks, F1 and a
 * rejected window all arrive at `Press`, which calls the registered handler or else the dialog's
 * own `OnOk`, `OnCancel` or `OnHelp`. The Qt window is separate from the kit's dialog and outlives
 * it until the event loop deletes it, so callbacks must not reach the dialog after its end.
 */
#include "kit/qt/Application.h"
#include "kit/qt/Convert.h"
#include "kit/qt/Dialog.h"
#include "kit/qt/DialogWindow.h"
#include "kit/qt/LayoutBuilder.h"
#include "kit/qt/Modal.h"
#include "kit/ui/KitMdi.h"

#include <QLayout>
#include <QPushButton>

namespace jarv {
namespace {

using qt::DialogWindow;

DialogWindow& WindowOf(const KitResourceDialog& dialog)
{
    // The cast holds because the constructor of `KitResourceDialog` always creates a
    // `DialogWindow`.
    return static_cast<DialogWindow&>(*dialog.Native().widget);
}

void Press(KitResourceDialog& dialog, int buttonId)
{
    const auto& handlers = qt::ImplOf(dialog).buttonHandlers;
    if (const auto found = handlers.find(buttonId); found != handlers.end()) {
        // A copy, because the handler may destroy the dialog.
        std::function{found->second}();
    } else if (buttonId == DialogButton::Ok) {
        // `OnOk` can keep the dialog open by returning false. A registered handler for OK has to
        // end the dialog itself.
        if (dialog.OnOk())
            dialog.EndDialog(true);
    } else if (buttonId == DialogButton::Cancel) {
        dialog.OnCancel();
    } else if (buttonId == DialogButton::Help) {
        dialog.OnHelp();
    }
}

void ConnectButtons(KitResourceDialog& dialog)
{
    const QList<QPushButton*> buttons = WindowOf(dialog).findChildren<QPushButton*>();
    // OK becomes the default button only if the layout has not chosen another.
    const bool hasDefault = std::ranges::any_of(buttons, &QPushButton::isDefault);
    for (QPushButton* button : buttons) {
        const int id = button->objectName().toInt();
        if (id == DialogButton::Ok && !hasDefault)
            button->setDefault(true);
        // The dialog's implementation is the context of the connection, so clicks stop arriving
        // once it is gone, even if the window is still waiting for its deletion.
        QObject::connect(button, &QPushButton::clicked, &dialog.Native(),
                         [&dialog, id] { Press(dialog, id); });
    }
}

} // namespace

/// The window goes later, because one of its own buttons may be what destroys the dialog.
qt::DialogImpl::~DialogImpl()
{
    auto* window = static_cast<DialogWindow*>(widget.data());
    if (!window)
        return;
    // The callback holds a pointer to the dialog, which is going away before the window does.
    window->onReject = nullptr;
    // This comes before the hiding, because a hidden window no longer counts as active.
    if (window->isActiveWindow() && window->parentWidget())
        window->parentWidget()->activateWindow();
    window->hide();
    window->deleteLater();
}

QWidget* qt::DialogImpl::Control(int id) const
{
    // Not in the dialogs that this one has opened.
    for (QWidget* control : widget->findChildren<QWidget*>(QString::number(id))) {
        if (control->window() == widget)
            return control;
    }
    // `qFatal` ends the program: a number that the layout lacks is a programming error, not a case
    // for callers to handle.
    qFatal("the dialog \"%s\" has no control %d", qPrintable(widget->windowTitle()), id);
}

KitResourceDialog::KitResourceDialog(KitWindow& parent, const DialogLayout& layout)
    : KitWindow(std::make_unique<qt::DialogImpl>(new DialogWindow(qt::DialogParent(&parent)),
                                                 Impl::Ownership::Borrowed))
{
    DialogWindow& window = WindowOf(*this);
    SetTitle(layout.title);
    qt::BuildLayout(window, layout.content);
    window.Fit();

    // The buttons are looked up among the window's children, so the layout must have been built by
    // now.
    ConnectButtons(*this);
    window.onReject = [this] { Press(*this, DialogButton::Cancel); };
    Native().onKey = [this](const KeyEvent& key) {
        const bool wantsHelp = key.key == FunctionKey(1);
        if (wantsHelp)
            Press(*this, DialogButton::Help);
        return wantsHelp;
    };
}

void KitResourceDialog::SetTitle(std::string_view title)
{
    WindowOf(*this).setWindowTitle(qt::ToQt(title));
}

bool KitResourceDialog::RunModal()
{
    return qt::RunModal(WindowOf(*this));
}

void KitResourceDialog::ShowModeless()
{
    qt::ShowDialog(WindowOf(*this));
}

void KitResourceDialog::EndDialog(bool accepted)
{
    const QPointer window(&WindowOf(*this));
    // Ending a dialog that is not showing does nothing, so `OnEnd` is not called again for one
    // that is already closed.
    if (!window->isVisible())
        return;

    // The control that has the focus must hear of its loss while its owner is still there.
    if (QWidget* focused = window->focusWidget())
        focused->clearFocus();
    OnEnd();

    // This must be read before `done` hides the window and takes its activation away.
    const bool hadKeyboard = window->isActiveWindow() && !window->isModal();
    window->done(accepted ? QDialog::Accepted : QDialog::Rejected);
    if (hadKeyboard)
        qt::ReturnKeyboard(*window);
}

void KitResourceDialog::OnClick(int buttonId, std::function<void()> handler)
{
    qt::ImplOf(*this).buttonHandlers[buttonId] = std::move(handler);
}

void KitResourceDialog::AskForHelp(int helpNumber)
{
    // The call captures the frame and the number but not the dialog, so it does not depend on the
    // dialog still being there.
    if (KitMdiFrame* frame = qt::App().mainWindow)
        frame->Post([frame, helpNumber] { frame->OnDialogHelp(helpNumber); });
}

void KitResourceDialog::Place(int placeholderId, KitWindow& pane, Size least)
{
    QWidget* room = qt::ImplOf(*this).Control(placeholderId);
    // The larger value wins in each direction: a minimum of 200 by 50 with a `least` of 150 by 80
    // gives 200 by 80.
    room->setMinimumSize(room->minimumSize().expandedTo({least.width, least.height}));
    // The placeholder must already have a layout; adding the pane makes its widget a child of the
    // placeholder.
    room->layout()->addWidget(pane.Native().widget);
    pane.SetVisible(true);
}

} // namespace jarv
