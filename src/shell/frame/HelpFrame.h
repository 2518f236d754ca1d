#pragma once

#include "kit/ui/KitHelpWindow.h"
#include "kit/ui/KitMdi.h"

#include <optional>

namespace jarv {

/// The frame's base: it answers F1 in menus and dialogs, and the Help menu, from the help file.
class HelpFrame : public KitMdiFrame {
public:
    using KitMdiFrame::KitMdiFrame;

    /// Opens the topic of a context, or the index. False when there is no help file.
    bool ShowHelp(std::optional<int> context);
    /// Opens a page of any help file.
    void ShowHelpPage(HelpPage page);

    std::string HelpPath() const;

    void OnMenuHelp(int id) override;
    void OnDialogHelp(int helpNumber) override;

private:
    std::optional<KitHelpWindow> helpWindow_;
};

} // namespace jarv
