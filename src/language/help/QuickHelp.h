#pragma once

#include "kit/ui/KitHelpWindow.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

struct QuickHelpMatch {
    std::string helpFile;
    std::string title;
};

/// Finds the help files that have a keyword beginning with a word, and keeps the last search.
class QuickHelp {
public:
    /// False, after saying why, when no help file matches. An index whose help file is gone is deleted.
    bool Search(std::string_view word);

    const std::string& Keyword() const { return keyword_; }
    const std::vector<QuickHelpMatch>& Matches() const { return matches_; }

    /// The page of the keyword in one of the matches. Nothing, after saying why, when its file cannot be
    /// read.
    std::optional<HelpPage> Topic(int match) const;

private:
    void SearchIndex(const std::string& path);

    std::string keyword_;
    std::vector<QuickHelpMatch> matches_;
};

} // namespace jarv
