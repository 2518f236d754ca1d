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

void Split(DocumentState& state, CharPlace at)
{
    InsertLine(state, at.line + 1, std::string{state.LineAt(at.line).Text().substr(at.index.Value())});
    state.Truncate(at);
}

/// Gives the place where the two lines meet.
CharPlace Join(DocumentState& state, LineNumber line)
{
    const CharPlace seam{line, state.LineAt(line).End()};
    state.Replace(seam, 0, state.LineAt(line + 1).Text());
    try {
        state.RemoveLines(line + 1, 1);
    } catch (...) {
        state.Truncate(seam);
        throw;
    }
    return seam;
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

bool Modifies(const EditAction& action)
{
    return action.ChangesText() && !std::holds_alternative<MakeLineRealAction>(action.kind);
}

} // namespace

void MoveCursorAction::Do(DocumentState& state)
{
    old_ = state.Cursor();
    state.SetCursor({std::min(line_.value_or(old_.line), LineNumber{state.LineCount()}), index_});
}

void MoveCursorAction::Undo(DocumentState& state)
{
    state.SetCursor(old_);
}

void SetMarkAction::Do(DocumentState& state)
{
    old_ = state.Mark();
    state.SetMark(mark_);
}

void SetMarkAction::Undo(DocumentState& state)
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
        replaced_ = state.Replace(at_, count_, text_);
    });
}

void ReplaceTextAction::Undo(DocumentState& state)
{
    state.Replace(at_, static_cast<int>(text_.size()), replaced_);
    realLine_.Undo(state);
}

void SplitLineAction::Do(DocumentState& state)
{
    OnRealLine(state, realLine_, [&] {
        line_ = state.Cursor().line;
        Split(state, CursorWithinText(state));
    });
}

void SplitLineAction::Undo(DocumentState& state)
{
    Join(state, line_);
    realLine_.Undo(state);
}

void JoinLineAction::Do(DocumentState& state)
{
    const LineNumber line = state.Cursor().line;
    seam_ = state.IsRealLine(line + 1) ? std::optional{Join(state, line)} : std::nullopt;
}

void JoinLineAction::Undo(DocumentState& state)
{
    if (seam_)
        Split(state, *seam_);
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

void InsertLinesAction::Undo(DocumentState& state)
{
    lines_ = state.RemoveLines(at_, count_);
}

void DeleteLinesAction::Do(DocumentState& state)
{
    at_ = state.Cursor().line;
    lines_ = state.RemoveLines(at_, std::min(count_, state.LineCount() - at_.Value()));
}

void DeleteLinesAction::Undo(DocumentState& state)
{
    state.InsertLines(at_, lines_);
}

void EditAction::Do(DocumentState& state)
{
    std::visit([&](auto& action) { action.Do(state); }, kind);
    if (Modifies(*this))
        state.CountChanges(1);
}

void EditAction::Undo(DocumentState& state)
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
