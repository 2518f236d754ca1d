#pragma once

#include "controls/DeleteKeyListBox.h"
#include "controls/DialogBase.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

/// A list of things that each serve a file extension and have a file of their own, with the buttons that
/// create, edit and delete them. Every change is written at once.
class CatalogueDialog : public DialogBase {
protected:
    CatalogueDialog(KitWindow& parent, const DialogLayout& layout, HelpNumber helpNumber, int nameId,
                    int listId);

    /// In the order of the list.
    virtual std::vector<std::string> Names() const = 0;
    virtual std::string DescriptionOf(const std::string& name) const = 0;

    // These two give true when it was done.
    virtual bool Create(const std::string& name) = 0;
    virtual bool Delete(const std::string& name) = 0;

    virtual void Edit(const std::string& name) = 0;
    virtual void UpdateButtons();

    /// Fills the list anew, and selects that name.
    void FillList(std::optional<std::string_view> selected = std::nullopt);
    /// Lists what has been created under the typed name, or else returns to that name.
    void ShowOutcome(bool created);

    std::string TypedName() const;
    std::optional<std::string> SelectedName() const;
    bool Confirm(std::string_view question);

private:
    void ShowSelection();
    void OnNameChanged();
    void OnEdit();
    void OnDelete();

    KitEdit name_;
    DeleteKeyListBox list_;
    KitStatic description_;
    KitButton new_;
    KitButton edit_;
    KitButton delete_;
};

} // namespace jarv
