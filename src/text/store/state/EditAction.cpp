#include "text/store/state/EditAction.h"

#include "text/store/state/DocumentState.h"

#include <algorithm>
#include <utility>

namespace jarv {
namespace {

CharPlace CursorWithinText(const DocumentState& state)
{
    const CharPlace cursor = state.Cursor();
    return {cursor.line, std::min(cursor.index, state.LineAt(cursor.line).End())};
}

void InsertLine(DocumentState& state, LineNumber at, std::string text)
{
    std::vector<StoredLine> lines;
    lines.emplace_back(std::move(text));
    state.InsertLines(at, lines);
}

// Each of these either changes the document or, when memory runs out, leaves it as it was.

/// The first part keeps room for what is cut off, so that `JoinBack` needs no memory.
void Split(DocumentState& state, CharPlace at)
{
    state.OwnText(at.line);
    InsertLine(state, at.line + 1, std::string{state.LineAt(at.line).Text().substr(at.index.Value())});
    state.Truncate(at);
}

/// Undoes a `Split` of that line; the second line goes to `removed`, which has room for it.
void JoinBack(DocumentState& state, LineNumber line, std::vector<StoredLine>& removed) noexcept
{
    state.PutBack({line, state.LineAt(line).End()}, 0, state.LineAt(line + 1).Text());
    state.RemoveLines(line + 1, 1, removed);
}

/// Gives the place where the two lines meet. The second line goes to `removed`.
CharPlace Join(DocumentState& state, LineNumber line, std::vector<StoredLine>& removed)
{
    removed.reserve(1);
    const CharPlace seam{line, state.LineAt(line).End()};
    state.Replace(seam, 0, state.LineAt(line + 1).Text());
    state.RemoveLines(line + 1, 1, removed);
    return seam;
}

/// Undoes a `Join` with the line that it removed.
void SplitBack(DocumentState& state, CharPlace seam, std::vector<StoredLine>& removed) noexcept
{
    state.InsertLines(seam.line + 1, removed);
    state.Truncate(seam);
}

/// Does the work on a line that the first step made real, or takes that step back.
template <typename Work>
void OnRealLine(DocumentState& state, MakeLineRealAction& realLine, Work work)
{
    realLine.Do(state);
    try {
        work();
    } catch (...) {
        realLine.Undo(state);
        throw;
    }
}

/// Each counts once, also where it made the virtual line real on the way.
bool Modifies(const EditAction& action)
{
    const auto* realLine = std::get_if<MakeLineRealAction>(&action.kind);
    return realLine ? realLine->MadeLine() : action.ChangesText();
}

} // namespace

void LoadedLine::Note(const DocumentState& state, LineNumber line)
{
    loaded_ = state.IsRealLine(line) && state.IsLoaded(line);
}

void LoadedLine::Restore(DocumentState& state, LineNumber line) const noexcept
{
    if (loaded_)
        state.BackToLoaded(line);
}

void MoveCursorAction::Do(DocumentState& state)
{
    old_ = state.Cursor();
    state.SetCursor({std::min(line_.value_or(old_.line), LineNumber{state.LineCount()}), index_});
}

void MoveCursorAction::Undo(DocumentState& state) noexcept
{
    state.SetCursor(old_);
}

void SetMarkAction::Do(DocumentState& state)
{
    old_ = state.Mark();
    state.SetMark(mark_);
}

void SetMarkAction::Undo(DocumentState& state) noexcept
{
    state.SetMark(old_);
}

void MakeLineRealAction::Do(DocumentState& state)
{
    done_ = !state.IsRealLine(state.Cursor().line);
    if (done_)
        InsertLine(state, LineNumber{state.LineCount()}, "");
}

void MakeLineRealAction::Undo(DocumentState& state) noexcept
{
    if (done_)
        state.RemoveLastLine();
}

void ReplaceTextAction::Do(DocumentState& state)
{
    OnRealLine(state, realLine_, [&] {
        at_ = CursorWithinText(state);
        loaded_.Note(state, at_.line);
        replaced_ = state.Replace(at_, count_, text_);
    });
}

void ReplaceTextAction::Undo(DocumentState& state) noexcept
{
    state.PutBack(at_, static_cast<int>(text_.size()), replaced_);
    loaded_.Restore(state, at_.line);
    realLine_.Undo(state);
}

void SplitLineAction::Do(DocumentState& state)
{
    // What the last undo took, kept there, for an undo must free nothing.
    cutOff_.clear();
    cutOff_.reserve(1);
    OnRealLine(state, realLine_, [&] {
        line_ = state.Cursor().line;
        loaded_.Note(state, line_);
        Split(state, CursorWithinText(state));
    });
}

void SplitLineAction::Undo(DocumentState& state) noexcept
{
    JoinBack(state, line_, cutOff_);
    loaded_.Restore(state, line_);
    realLine_.Undo(state);
}

void JoinLineAction::Do(DocumentState& state)
{
    const LineNumber line = state.Cursor().line;
    loaded_.Note(state, line);
    seam_ = state.IsRealLine(line + 1) ? std::optional{Join(state, line, joined_)} : std::nullopt;
}

void JoinLineAction::Undo(DocumentState& state) noexcept
{
    if (seam_) {
        SplitBack(state, *seam_, joined_);
        loaded_.Restore(state, seam_->line);
    }
}

InsertLinesAction::InsertLinesAction(std::vector<std::string> lines) : count_(static_cast<int>(lines.size()))
{
    lines_.reserve(lines.size());
    for (std::string& text : lines)
        lines_.emplace_back(std::move(text));
}

void InsertLinesAction::Do(DocumentState& state)
{
    at_ = state.Cursor().line;
    state.InsertLines(at_, lines_);
}

void InsertLinesAction::Undo(DocumentState& state) noexcept
{
    // The lines left room here when they went in.
    state.RemoveLines(at_, count_, lines_);
}

void DeleteLinesAction::Do(DocumentState& state)
{
    at_ = state.Cursor().line;
    state.RemoveLines(at_, std::min(count_, state.LineCount() - at_.Value()), lines_);
}

void DeleteLinesAction::Undo(DocumentState& state) noexcept
{
    state.InsertLines(at_, lines_);
}

void EditAction::Do(DocumentState& state)
{
    std::visit([&](auto& action) { action.Do(state); }, kind);
    if (Modifies(*this))
        state.CountChanges(1);
}

void EditAction::Undo(DocumentState& state) noexcept
{
    std::visit([&](auto& action) { action.Undo(state); }, kind);
    if (Modifies(*this))
        state.CountChanges(-1);
}

bool EditAction::ChangesText() const
{
    return !std::holds_alternative<MoveCursorAction>(kind) && !std::holds_alternative<SetMarkAction>(kind);
}

} // namespace jarv
