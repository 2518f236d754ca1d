/*
 * Declares the dialog that edits one profile: its methods move values between the controls and the
 * settings, and keep the list of keywords in order.
 */
#pragma once

#include "controls/DeleteKeyListBox.h"
#include "controls/DialogBase.h"

#include <string>
#include <vector>

namespace jarv {

struct ExtensionSettings;

/// Edits the settings and the keywords of one profile. They change only when it is accepted.
class ExtensionDialog : public DialogBase {
public:
    enum class Purpose { New, Edit };

    ExtensionDialog(KitWindow& parent, ExtensionSettings& settings, Purpose purpose);

    // Gives false, with the settings untouched, when one character serves two roles that must
    // differ.
    bool OnOk() override;

private:
    void SetUpField(KitEdit& field, std::string_view text, int limit);
    void SetUpField(KitEdit& field, char character);
    void SetUpKeywords();
    bool CharactersDiffer();
    bool DelimitersAreFree();

    void ShowKeywords(std::vector<std::string> keywords);
    void SetKeywordField(std::string_view text);
    // Must run after each change of the keyword field or of the selection in the list.
    void UpdateButtons();
    void AddKeyword();
    void DeleteKeyword();
    void UpdateKeyword();
    void ImportKeywords();

    // The caller's object, which must outlive the dialog.
    ExtensionSettings& settings_;
    KitStatic extension_;
    KitEdit description_;
    KitEdit preprocessor_;
    KitEdit quote_;
    KitEdit literal_;
    KitEdit keywordPrefix_;
    KitEdit keywordPostfix_;
    KitEdit lineComment_;
    KitEdit commentStart_;
    KitEdit commentEnd_;
    KitEdit delimiters_;
    KitEdit keyword_;
    DeleteKeyListBox keywords_;
    KitCheckBox ignoreCase_;
    KitButton add_;
    KitButton delete_;
    KitButton update_;
    KitButton import_;
    KitButton ok_;
};

} // namespace jarv
