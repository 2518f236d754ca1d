#pragma once

#include "controls/DialogBase.h"
#include "language/spelling/SpellSettings.h"

#include <deque>
#include <string>
#include <vector>

namespace jarv {

class SpellChecker;

/// Sets the rules of spelling and chooses the main dictionary. It is accepted only when something changed.
class SpellOptionsDialog : public DialogBase {
public:
    SpellOptionsDialog(KitWindow& parent, SpellChecker& checker);

    bool OnOk() override;

private:
    struct DictionaryFile {
        std::string name;
        std::string title;
    };

    void BindFlag(int id, bool& flag);
    void ListDictionaries();
    void OnSetDefault();

    SpellChecker& checker_;
    SpellSettings settings_;
    bool changed_ = false;
    std::vector<DictionaryFile> files_;
    std::deque<KitCheckBox> flags_;
    KitStatic currentDefault_;
    KitListBox dictionaries_;
    KitButton setDefault_;
};

} // namespace jarv
