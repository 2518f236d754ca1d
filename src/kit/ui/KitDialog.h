#pragma once

#include "kit/ui/DialogLayout.h"
#include "kit/ui/KitWindow.h"

#include <string_view>

namespace jarv {

/// A dialog built from a layout, as large as its controls need, and not for the user to resize. It opens
/// centred over its parent unless it was moved before, and is kept wholly on the screen.
class KitResourceDialog : public KitWindow {
public:
    KitResourceDialog(KitWindow& parent, const DialogLayout& layout);

    void SetTitle(std::string_view title);

    /// Shows the dialog and waits for its end; true when it was accepted.
    bool RunModal();
    /// Shows the dialog above its parent, gives it the keyboard, and returns at once.
    void ShowModeless();
    void EndDialog(bool accepted);

    /// Sets what a push button does, in place of `OnOk`, `OnCancel` or `OnHelp` for theirs.
    void OnClick(int buttonId, std::function<void()> handler);

    /// Makes a pane of this dialog take the room of a placeholder, which grows to at least that size.
    void Place(int placeholderId, KitWindow& pane, Size least = {});

    /// The OK button; true ends the dialog.
    virtual bool OnOk() { return true; }
    /// The Cancel button, Escape or the close box.
    virtual void OnCancel() { EndDialog(false); }
    /// The Help button or F1. Of itself it asks for the help of a dialog without a topic: the index.
    virtual void OnHelp() { AskForHelp(0); }
    /// The dialog is about to leave the screen, for whatever reason.
    virtual void OnEnd() {}

protected:
    /// Has the main window open the help of a dialog, later: the dialog may end first.
    static void AskForHelp(int helpNumber);
};

} // namespace jarv
