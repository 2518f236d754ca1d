/*
 * Changes the lines and keeps the comment cache, the longest length and the pending redraw range
 * in step with them. Edits within a line end in NoteEdited, and changes to the number of lines go
 * through NoteLinesMoved. Redraw requests merge into one range, which waits until
 * TakeLinesToRedraw hands it over.
 */
#include "text/store/state/DocumentState.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace jarv {
namespace {

/// Below any row of any window, with room to count on from it.
constexpr LineNumber FarBelow{std::numeric_limits<int>::max() / 2};

} // namespace

void DocumentState::Reset(LineList lines)
{
    const ChangeInProgress change{changing_};
    lines_ = std::move(lines);
    // Set directly, because NoteLinesMoved below has everything redrawn anyway.
    cursor_ = {};
    changeCount_ = 0;
    longestLine_ = LeastLongestLine;
    for (LineNumber line; line < LineCount(); ++line)
        NoteLength(lines_[line].Text());
    NoteLinesMoved(LineNumber{0});
}

TextLine DocumentState::LineAt(LineNumber line) const
{
    return IsRealLine(line) ? TextLine{lines_[line].Text()} : TextLine{};
}

std::string DocumentState::Replace(CharPlace at, int count, std::string_view text)
{
    // Copied before the edit, so running out of memory here leaves the line untouched.
    std::string replaced{lines_[at.line].Text().substr(at.index.Value(), count)};
    Rewrite(at, count, text);
    return replaced;
}

void DocumentState::PutBack(CharPlace at, int count, std::string_view text) noexcept
{
    Rewrite(at, count, text);
}

void DocumentState::Rewrite(CharPlace at, int count, std::string_view text)
{
    const ChangeInProgress change{changing_};
    std::string& line = lines_[at.line].TextForEdit();
    // Taken while the old text is still there; NoteEdited compares it with the effect of the new
    // text.
    const CommentState::Effect effect = comments_.EffectOf(line);
    line.replace(at.index.Value(), count, text);
    NoteEdited(at.line, effect);
}

void DocumentState::OwnText(LineNumber line)
{
    const ChangeInProgress change{changing_};
    // Called only for the copy it makes. The text stays the same, so nothing needs redrawing.
    lines_[line].TextForEdit();
}

void DocumentState::Truncate(CharPlace at) noexcept
{
    const ChangeInProgress change{changing_};
    StoredLine& line = lines_[at.line];
    const CommentState::Effect effect = comments_.EffectOf(line.Text());
    line.Truncate(at.index.Value());
    NoteEdited(at.line, effect);
}

void DocumentState::InsertLines(LineNumber at, std::vector<StoredLine>& lines)
{
    const ChangeInProgress change{changing_};
    // Measured first, because Insert takes the lines out of the vector.
    for (const StoredLine& line : lines)
        NoteLength(line.Text());
    lines_.Insert(at, lines);
    NoteLinesMoved(at);
}

void DocumentState::RemoveLines(LineNumber first, int count, std::vector<StoredLine>& to)
{
    const ChangeInProgress change{changing_};
    lines_.Remove(first, count, to);
    NoteLinesMoved(first);
}

void DocumentState::RemoveLastLine() noexcept
{
    const ChangeInProgress change{changing_};
    // Must come before the removal, while the count still includes the line, so that its row is
    // redrawn too.
    NoteLinesMoved(LineNumber{LineCount() - 1});
    lines_.RemoveLast();
}

void DocumentState::SetCursor(CharPlace cursor)
{
    // Both the line left and the line entered are redrawn, with those between: moving from 10 to 4
    // asks for 4 to 10.
    Redraw({std::min(cursor.line, cursor_.line), std::max(cursor.line, cursor_.line)});
    cursor_ = cursor;
}

void DocumentState::SetMark(const TextMark& mark)
{
    // The old mark's lines must be redrawn as well, or it would stay visible where the new one
    // does not reach.
    for (const TextMark& shown : {mark_, mark}) {
        if (shown.Exists())
            Redraw(shown.Lines());
    }
    mark_ = mark;
}

void DocumentState::SetCommentDelimiters(std::string_view start, std::string_view end)
{
    const ChangeInProgress change{changing_};
    comments_.SetDelimiters(start, end);
    RedrawFrom(LineNumber{0});
}

std::optional<LineRange> DocumentState::TakeLinesToRedraw()
{
    // Handing the range over also clears it, so a second call gives nothing until something else
    // changes.
    return std::exchange(toRedraw_, std::nullopt);
}

void DocumentState::NoteLength(std::string_view text)
{
    // Only grows between resets: a line of 120 that is removed again leaves 120. Treat it as an
    // upper bound.
    longestLine_ = std::max(longestLine_, static_cast<int>(text.size()));
}

void DocumentState::NoteEdited(LineNumber line, CommentState::Effect before) noexcept
{
    NoteLength(lines_[line].Text());
    Redraw({line, line});
    // Lines below depend on this one only through its effect. An ordinary letter redraws one line,
    // while a typed comment end redraws everything from here down.
    if (comments_.EffectOf(lines_[line].Text()) != before) {
        comments_.ForgetAfter(line);
        RedrawFrom(line);
    }
}

void DocumentState::NoteLinesMoved(LineNumber first)
{
    comments_.ForgetAfter(first);
    RedrawFrom(first);
}

void DocumentState::Redraw(LineRange lines)
{
    // One range covers all requests: 3 to 5 pending and 9 added gives 3 to 9.
    const LineRange pending = toRedraw_.value_or(lines);
    toRedraw_ = {std::min(pending.first, lines.first), std::max(pending.last, lines.last)};
}

void DocumentState::RedrawFrom(LineNumber first)
{
    // Reaches past the last line, so rows left empty by removed lines are redrawn too.
    Redraw({first, FarBelow});
}

} // namespace jarv
