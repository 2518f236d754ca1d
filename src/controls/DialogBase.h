#pragma once

#include "kit/ui/KitControls.h"
#include "kit/ui/KitDialog.h"
#include "resources/HelpNumber.h"

namespace jarv {

/// The base of the program's dialogs: Help and F1 open the dialog's topic, and it comes back where the user
/// left it.
class DialogBase : public KitResourceDialog {
public:
    /// `Aside` is remembered too, but starts in a corner, clear of the text that the dialog is about.
    enum class Placement { Remembered, Aside, Centred };

    DialogBase(KitWindow& parent, const DialogLayout& layout, HelpNumber helpNumber,
               Placement placement = Placement::Remembered);
    ~DialogBase() override;

    void OnHelp() override;
    /// Saves the position: an override must call it.
    void OnEnd() override;

private:
    void RestorePosition();
    void MoveAside();
    void SavePosition();

    WindowPointer<KitWindow> parent_;
    HelpNumber helpNumber_;
    bool rememberPosition_;
};

} // namespace jarv
