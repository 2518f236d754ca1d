#pragma once

#include "language/spelling/SpellDictionary.h"
#include "language/spelling/SpellSettings.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

/// The main and the custom dictionary, and the settings by which they judge a word.
class SpellChecker {
public:
    /// Reads the settings, but no dictionary yet.
    SpellChecker();

    /// Loads those that are not loaded yet. A failure is reported, and the check must do without.
    void LoadDictionaries();
    std::string DictionaryTitle() const;

    const SpellSettings& Settings() const { return settings_; }
    /// Also writes them. Another main dictionary is loaded at once if the old one was in use.
    void ApplySettings(const SpellSettings& settings);

    bool Accepts(std::string_view word) const;
    std::vector<std::string> Suggest(std::string_view word) const;

    bool AddWordToCustom(std::string_view word) { return custom_.AddWord(word); }
    /// Does not wait for the exit, when a failure could no longer be reported.
    void SaveAddedWords() { custom_.SaveChanges(); }

private:
    SpellSettings settings_;
    std::unique_ptr<SpellDictionary> main_;
    SpellDictionary custom_;
};

} // namespace jarv
