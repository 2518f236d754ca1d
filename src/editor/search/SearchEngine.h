#pragma once

#include "editor/search/SearchOptions.h"
#include "kit/ui/KitWindow.h"
#include "text/store/Words.h"

#include <optional>
#include <string>
#include <string_view>

namespace jarv {

class Document;
class EditorPane;
class SearchPattern;

/// The find and replace settings of the whole program, kept in the INI file, and the searches run with them.
/// A search goes from the cursor to one end of the document, and never wraps around.
class SearchEngine {
public:
    static constexpr int LongestText = 80;

    /// Whether a search for a new text steps over the last match, as one for the same text does.
    enum class Continuing { No, Yes };

    SearchEngine();
    ~SearchEngine();
    SearchEngine(const SearchEngine&) = delete;
    SearchEngine& operator=(const SearchEngine&) = delete;

    /// As typed. In both texts "\t" stands for a tab and "\\" for a backslash. An empty text is taken, and
    /// answered with false.
    const std::string& FindText() const { return findText_; }
    bool SetFindText(std::string_view text, Continuing continuing = Continuing::No);
    /// Any other backslash stands for the text that was matched.
    const std::string& ReplaceText() const { return replaceText_; }
    bool SetReplaceText(std::string_view text);

    /// Shows and marks the next match, with the cursor at its start.
    bool FindMatch(EditorPane& pane);
    /// Replaces the match that is marked, else the next, and with `replaceAll` all further ones. Gives their
    /// number.
    int ReplaceMatch(EditorPane& pane);

    SearchOptions options;

private:
    struct Match {
        LineNumber line;
        IndexRange range;
    };

    /// The match that was found last, or the text that has replaced it.
    struct Trail : Match {
        WindowPointer<EditorPane> pane;
        std::string text;
        bool replaced = false;
    };

    void LeaveTrail(EditorPane& pane, const Match& place, bool replaced);
    const Trail* TrailAtCursor(const EditorPane& pane) const;
    std::optional<Match> MarkedMatch(const EditorPane& pane, SearchPattern& pattern) const;
    std::optional<IndexRange> MatchNearCursor(const EditorPane& pane, SearchPattern& pattern) const;
    std::optional<Match> NextMatch(const EditorPane& pane, SearchPattern& pattern) const;
    void ReplaceOne(EditorPane& pane, const Match& match);
    int ReplaceAllFrom(Document& document, const Match& first, SearchPattern& pattern);

    std::string findText_;
    std::string replaceText_;
    std::optional<Trail> trail_;
};

/// Says on the status line that the search has reached the end, or the start, in vain.
void ReportNotFound(const SearchEngine& engine);

} // namespace jarv
