#pragma once

#include "text/store/Words.h"

#include <string>
#include <string_view>

namespace jarv {

class SpellChecker;
class SpellTarget;

/// One check of one document: how far it has come, and the misspelt word at which it stands.
class SpellCheck {
public:
    /// Starts at the beginning of the cursor's line, and has the dictionaries loaded.
    SpellCheck(SpellChecker& checker, SpellTarget& target);

    SpellChecker& Checker() const { return checker_; }
    bool Accepts(std::string_view word) const;

    /// Goes on, past the end of the document and from its top again, and marks the next misspelt word.
    /// False, after saying so, when every line has been seen.
    bool FindNext();
    /// Checks only the marked text or the word at the cursor; true when it is misspelt.
    bool FindAtCursor(std::string_view word);

    const std::string& MisspeltText() const { return word_; }

    /// Says why not, for a read-only document.
    bool MayReplace() const;
    void ReplaceWord(std::string_view text);
    void IgnoreText(std::string_view word);
    void AddWordToCustom();

    /// Removes the mark, and saves the words that were added.
    void Finish();

private:
    bool FindInLine();
    void ShowMisspelling();

    SpellChecker& checker_;
    SpellTarget& target_;
    int linesLeft_;
    LineNumber line_;
    /// Of the misspelt word. The check goes on from its end.
    IndexRange range_;
    std::string word_;
};

} // namespace jarv
