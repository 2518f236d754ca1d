#pragma once

#include "controls/DialogBase.h"

namespace jarv {

/// Builds and removes the indexes of quick help. Each change is made on disk at once.
class QuickConfigDialog : public DialogBase {
public:
    explicit QuickConfigDialog(KitWindow& parent);

private:
    void ListDirectory(const std::string& directory);
    void OnDirectoryDoubleClick();
    void OnAdd();
    void OnRemove();
    void AddHelpFile(const std::string& name);
    bool IsFileSelected() const;
    void ClearSelections();
    void EnableButtons();

    std::string directory_;
    /// The help files come first in the list, and then the directories.
    int fileCount_ = 0;
    KitStatic path_;
    KitListBox entries_;
    KitListBox indexed_;
    KitButton add_;
    KitButton remove_;
};

} // namespace jarv
