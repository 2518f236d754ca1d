#pragma once

#include "controls/DialogBase.h"

#include <optional>
#include <string>

namespace jarv {

class SpellCheck;

/// Shows a misspelt word with suggestions, to be changed, ignored or added to the custom dictionary.
class SpellDialog : public DialogBase {
public:
    enum class Mode {
        Word,    ///< The dialog ends when the word has been dealt with.
        Document ///< It goes on to the next one.
    };

    /// The check must stand at a misspelt word.
    SpellDialog(KitWindow& parent, SpellCheck& check, Mode mode);

    void OnEnd() override;

private:
    void ShowTitle();
    void ShowWord();
    void ClearWord();
    void EnableWordControls(bool enabled);
    void Proceed();

    void OnWordChanged();
    void OnSuggestionSelected();
    void OnChange();
    void OnOptions();

    std::optional<std::string> TypedReplacement();
    std::optional<std::string> SelectedReplacement() const;

    SpellCheck& check_;
    Mode mode_;
    bool wordEdited_ = false;
    KitEdit word_;
    KitListBox suggestions_;
    KitButton change_;
    KitButton ignore_;
    KitButton add_;
    KitButton cancel_;
};

} // namespace jarv
