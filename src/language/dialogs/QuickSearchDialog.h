#pragma once

#include "controls/DialogBase.h"
#include "controls/HistoryComboBox.h"

namespace jarv {

class QuickHelp;

/// Searches the help files for a keyword, and lets the user choose among those that have it.
class QuickSearchDialog : public DialogBase {
public:
    QuickSearchDialog(KitWindow& parent, QuickHelp& quickHelp);

    /// The match that was chosen.
    std::optional<int> Run();

    bool OnOk() override;

private:
    void ShowMatches();
    void EnableOk();

    QuickHelp& quickHelp_;
    HistoryComboBox keyword_;
    KitListBox matches_;
    KitButton ok_;
};

} // namespace jarv
