#pragma once

#include "controls/DeleteKeyListBox.h"
#include "controls/DialogBase.h"
#include "language/templates/TemplateSet.h"

#include <optional>
#include <vector>

namespace jarv {

/// Edits one template set. It changes only when the dialog is accepted.
class TemplateDialog : public DialogBase {
public:
    enum class Purpose { New, Edit };

    TemplateDialog(KitWindow& parent, TemplateSet& set, Purpose purpose);

    bool OnOk() override;

private:
    void Insert(const TemplateEntry& entry);
    void RemoveSelected();
    /// Says what is wrong with the keyword, if anything.
    std::optional<TemplateEntry> TypedEntry();
    void Add(const TemplateEntry& entry);
    void ShowSelection();
    void StartNextEntry();
    void UpdateButtons();

    void OnAdd();
    void OnDelete();
    void OnUpdate();

    TemplateSet& set_;
    /// In the order of the list.
    std::vector<TemplateEntry> entries_;
    KitEdit description_;
    KitEdit keyword_;
    KitEdit expansion_;
    DeleteKeyListBox list_;
    KitCheckBox useDefault_;
    KitCheckBox ignoreCase_;
    KitButton add_;
    KitButton delete_;
    KitButton update_;
    KitButton ok_;
};

} // namespace jarv
