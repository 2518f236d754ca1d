/*
 * Finds and replaces text in a pane, starting at the cursor and moving line by line towards one
 * end of the document. Each operation builds a fresh pattern from the current text and options,
 * settles on a match and acts on it. A find or a single replacement then leaves a trail, which
 * links it to the next call: a repeated search steps over the match it stands on, and a
 * replacement takes the match that is still marked. The trail counts only while pane, cursor and
 * text are as it recorded them.
 */
#include "editor/search/SearchEngine.h"

#include "editor/commands/ScrollCommands.h"
#include "editor/search/SearchPattern.h"
#include "editor/view/EditorPane.h"
#include "text/services/IniFile.h"
#include "text/services/StatusReporter.h"
#include "text/store/Document.h"

#include <algorithm>
#include <span>

namespace jarv {
namespace {

constexpr std::string_view Section = "Searching";

struct OptionKey {
    std::string_view key;
    bool SearchOptions::*option;
};

// Both the constructor and the destructor walk this table, so an option missing here would not be
// kept between runs.
constexpr OptionKey OptionKeys[] = {
    {"Forward", &SearchOptions::forward},       {"CaseCheck", &SearchOptions::caseCheck},
    {"WholeWord", &SearchOptions::wholeWord},   {"ReplaceAll", &SearchOptions::replaceAll},
    {"RegExpress", &SearchOptions::regExpress},
};

/// The mark that shows a match. An empty match gets one column, so that it can be seen.
MarkBounds MarkOf(const Document& document, LineNumber number, IndexRange range)
{
    const TextLine line = document.LineAt(number);
    const Column start = line.IndexToColumn(range.start);
    return {{start, number}, {std::max(line.IndexToColumn(range.end), start + 1), number}};
}

void ScrollTo(EditorPane& pane, const MarkBounds& mark)
{
    ScrollCursorIntoView(pane, mark.start, mark.stop.column - mark.start.column);
}

/// Replaces matches of one line in a single edit, and gives the index after the last.
CharIndex ReplaceInLine(Document& document, LineNumber number, std::span<const IndexRange> matches,
                        std::string_view replaceText)
{
    // There must be at least one match, and they must run from left to right without overlap. For
    // "a-b-c" with both hyphens replaced by "++", they are 1 to 2 and 3 to 4: the text built is
    // "++b++", it replaces 3 characters at index 1, and 6 is returned.
    const TextLine line = document.LineAt(number);
    const CharIndex start = matches.front().start;
    CharIndex done = start;
    std::string text;
    for (const IndexRange match : matches) {
        text += line.Between(done, match.start);
        text += ExpandReplacement(replaceText, line.Between(match.start, match.end));
        done = match.end;
    }
    document.PlaceCursor(number, start);
    document.ReplaceAtCursor(done - start, text);
    return start + static_cast<int>(text.size());
}

} // namespace

SearchEngine::SearchEngine()
{
    SetFindText(TheIniFile->ReadString(Section, "FindText"));
    SetReplaceText(TheIniFile->ReadString(Section, "ReplaceText"));
    for (const auto& [key, option] : OptionKeys)
        options.*option = TheIniFile->ReadBool(Section, key, options.*option);
}

SearchEngine::~SearchEngine()
{
    TheIniFile->WriteString(Section, "FindText", findText_);
    TheIniFile->WriteString(Section, "ReplaceText", replaceText_);
    for (const auto& [key, option] : OptionKeys)
        TheIniFile->WriteInt(Section, key, options.*option);
}

bool SearchEngine::SetFindText(std::string_view text, Continuing continuing)
{
    text = text.substr(0, LongestText);
    // The trail survives a changed text only when the caller continues from a found match, not
    // from a replacement. The comparison uses the shortened text, as that is what findText_ holds.
    if (trail_ && text != findText_ && (continuing == Continuing::No || trail_->replaced))
        trail_.reset();
    findText_ = text;
    return !text.empty();
}

bool SearchEngine::SetReplaceText(std::string_view text)
{
    replaceText_ = text.substr(0, LongestText);
    return !text.empty();
}

bool SearchEngine::FindMatch(EditorPane& pane)
{
    Document& document = pane.GetDocument();
    SearchPattern pattern(findText_, options, document.GetWordRules().delimiters);
    // Asked before the cursor moves, since the trail counts only at the place where it was left. A
    // failed search returns with cursor, mark and trail untouched.
    const std::optional<Match> match = NextMatch(pane, pattern);
    if (!match)
        return false;

    const MarkBounds mark = MarkOf(document, match->line, match->range);
    ScrollTo(pane, mark);
    document.ClearMark();
    document.PlaceCursor(match->line, match->range.start);
    document.MarkColumnBlock(mark.start, mark.stop);
    LeaveTrail(pane, *match, false);
    pane.Refresh();
    return true;
}

int SearchEngine::ReplaceMatch(EditorPane& pane)
{
    Document& document = pane.GetDocument();
    if (document.IsReadOnly())
        return 0;

    SearchPattern pattern(findText_, options, document.GetWordRules().delimiters);
    std::optional<Match> match = MarkedMatch(pane, pattern);
    if (!match) {
        // A match that has lost its mark is still to be replaced, not stepped over.
        if (trail_ && !trail_->replaced)
            trail_.reset();
        // With the trail dropped, a forward search starts at the cursor, where the unmarked match
        // begins, and not one index beyond it.
        match = NextMatch(pane, pattern);
    }
    if (!match)
        return 0;

    document.ClearMark();
    int count = 1;
    if (options.replaceAll)
        count = ReplaceAllFrom(document, *match, pattern);
    else
        ReplaceOne(pane, *match);
    pane.Refresh();
    return count;
}

void SearchEngine::LeaveTrail(EditorPane& pane, const Match& place, bool replaced)
{
    // The text is kept so that TrailAtCursor can notice an edit; after a replacement this must
    // therefore run on the new text.
    const TextLine line = pane.GetDocument().LineAt(place.line);
    trail_ = {place, &pane, std::string(line.Between(place.range.start, place.range.end)), replaced};
}

/// Null unless the cursor and the text there are as the last search or replacement left them.
const SearchEngine::Trail* SearchEngine::TrailAtCursor(const EditorPane& pane) const
{
    const Document& document = pane.GetDocument();
    if (!trail_ || trail_->pane != &pane || trail_->line != document.CurrentLineNumber())
        return nullptr;
    const auto [start, end] = trail_->range;
    const bool unchanged = document.LineAt(trail_->line).Between(start, end) == trail_->text;
    // The cursor stands at the start of a found match but at the end of a replacement, as
    // FindMatch and ReplaceOne put it.
    return unchanged && document.CursorIndex() == (trail_->replaced ? end : start) ? &*trail_ : nullptr;
}

/// The last match, if it is still marked and, whatever has happened to text and settings, still a match.
std::optional<SearchEngine::Match> SearchEngine::MarkedMatch(const EditorPane& pane,
                                                             SearchPattern& pattern) const
{
    const Trail* trail = TrailAtCursor(pane);
    if (!trail || trail->replaced)
        return std::nullopt;

    const Document& document = pane.GetDocument();
    const MarkBounds mark = MarkOf(document, trail->line, trail->range);
    // The options may have changed since: with whole words switched on, a marked part of a word no
    // longer matches and is not taken.
    const std::optional<IndexRange> again = pattern.First(document.LineAt(trail->line), trail->range.start);
    if (document.Mark() == TextMark{MarkKind::Columns, mark.start, mark.stop} && again == trail->range)
        return *trail;
    return std::nullopt;
}

/// The match on the cursor's line that the search comes to first.
std::optional<IndexRange> SearchEngine::MatchNearCursor(const EditorPane& pane, SearchPattern& pattern) const
{
    const Document& document = pane.GetDocument();
    const TextLine line = document.LineAt(document.CurrentLineNumber());
    const CharIndex cursor = document.CursorIndex();
    const Trail* trail = TrailAtCursor(pane);

    // An anchored pattern is tried on whole lines only.
    if (document.CurrentLineNumber() == document.VirtualLine() ||
        (pattern.IsAnchored() && (trail || cursor > 0)))
        return std::nullopt;
    // The inserted text is passed over as a whole in either direction. Otherwise, after "a" was
    // replaced by "aa" going up, the search would find the new text again.
    if (trail && trail->replaced)
        return pattern.Beyond(line, trail->range);
    // Going down, one index beyond the last match is enough, so "aa" in "aaa" is found at 0 and
    // then at 1. Going up, Last takes only starts left of the cursor and needs no such step.
    return options.forward ? pattern.First(line, trail ? cursor + 1 : cursor) : pattern.Last(line, cursor);
}

std::optional<SearchEngine::Match> SearchEngine::NextMatch(const EditorPane& pane,
                                                           SearchPattern& pattern) const
{
    const Document& document = pane.GetDocument();
    LineNumber number = document.CurrentLineNumber();
    if (const std::optional<IndexRange> range = MatchNearCursor(pane, pattern))
        return Match{number, *range};

    const int step = options.forward ? 1 : -1;
    const LineNumber end = document.VirtualLine();
    // Begins on the neighbouring line, as the cursor's line has been dealt with; going up, it ends
    // when number reaches -1.
    for (number += step; number >= 0 && number < end; number += step) {
        if (const std::optional<IndexRange> range = pattern.Nearest(document.LineAt(number)))
            return Match{number, *range};
    }
    return std::nullopt;
}

void SearchEngine::ReplaceOne(EditorPane& pane, const Match& match)
{
    Document& document = pane.GetDocument();
    ScrollTo(pane, MarkOf(document, match.line, match.range));
    // A match from 4 to 7 replaced by two characters gives 6. The cursor goes there and the trail
    // covers 4 to 6, as TrailAtCursor expects of a replacement.
    const CharIndex end = ReplaceInLine(document, match.line, {&match.range, 1}, replaceText_);
    document.PlaceCursor(match.line, end);
    LeaveTrail(pane, {match.line, {match.range.start, end}}, true);
}

/// Each line is matched as it was, so that nothing put in can be found again.
int SearchEngine::ReplaceAllFrom(Document& document, const Match& first, SearchPattern& pattern)
{
    // ReplaceInLine moves the cursor with each edit, so its place is kept here and put back at the
    // end.
    const LineNumber cursorLine = document.CurrentLineNumber();
    const CharIndex cursorIndex = document.CursorIndex();
    const int step = options.forward ? 1 : -1;
    int count = 0;
    for (LineNumber number = first.line; number >= 0 && number < document.LineCount(); number += step) {
        const TextLine line = document.LineAt(number);
        // The first line takes the match already found, because Nearest would start from the edge
        // of the line and could pick one on the other side of the cursor.
        const std::optional<IndexRange> match = number == first.line ? first.range : pattern.Nearest(line);
        if (!match)
            continue;
        const std::vector<IndexRange> matches = pattern.AllFrom(line, *match);
        ReplaceInLine(document, number, matches, replaceText_);
        count += static_cast<int>(matches.size());
    }
    document.PlaceCursor(cursorLine, cursorIndex);
    trail_.reset();
    return count;
}

void ReportNotFound(const SearchEngine& engine)
{
    Refuse(engine.options.forward ? Text::NotFoundBeforeEnd : Text::NotFoundBeforeStart, engine.FindText());
}

} // namespace jarv
