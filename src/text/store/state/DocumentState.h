#pragma once

#include "kit/system/SuddenEnd.h"
#include "text/store/TextLine.h"
#include "text/store/TextMark.h"
#include "text/store/state/CommentState.h"
#include "text/store/state/LineList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

/// What the edit actions work on: the lines, the cursor and the mark, with all that must keep in step with
/// them. Nothing here is recorded or checked; only the actions and the loading of a file may change it.
/// A change for which there is no memory is not made at all. What undoes a change needs none.
class DocumentState {
public:
    /// No action may be left that holds one of the old lines.
    void Reset(LineList lines);

    int LineCount() const { return lines_.Count(); }
    bool IsRealLine(LineNumber line) const { return line >= 0 && line < LineCount(); }
    TextLine LineAt(LineNumber line) const;
    int LongestLine() const { return longestLine_; }

    /// Gives the text that was there.
    std::string Replace(CharPlace at, int count, std::string_view text);
    /// Undoes a `Replace`, or a `Truncate` of a line that `OwnText` was given: the line has room for its
    /// text as it was.
    void PutBack(CharPlace at, int count, std::string_view text) noexcept;
    /// Gives the line a text of its own, which keeps room for its length however much is cut off later.
    void OwnText(LineNumber line);
    bool IsLoaded(LineNumber line) const { return lines_[line].IsLoaded(); }
    /// For an undo that has brought back the text that was loaded: frees the memory of its copy.
    void BackToLoaded(LineNumber line) noexcept { lines_.BackToLoaded(line); }
    /// From now on nothing is freed: for an undo at the end of the program.
    void KeepMemory() noexcept { lines_.KeepMemory(); }
    /// Cuts the line off at that place.
    void Truncate(CharPlace at) noexcept;
    /// Takes the lines, or leaves them with the caller when there is no room for them. Lines that were in
    /// the document since it was loaded need no memory to come back.
    void InsertLines(LineNumber at, std::vector<StoredLine>& lines);
    /// Moves them to the end of `to`; that needs no memory where `to` has room for them.
    void RemoveLines(LineNumber first, int count, std::vector<StoredLine>& to);
    void RemoveLastLine() noexcept;

    CharPlace Cursor() const { return cursor_; }
    void SetCursor(CharPlace cursor);
    const TextMark& Mark() const { return mark_; }
    void SetMark(const TextMark& mark);

    bool IsModified() const { return changeCount_ != 0; }
    void CountChanges(int count) { changeCount_ += count; }
    void SetUnmodified() { changeCount_ = 0; }

    void SetCommentDelimiters(std::string_view start, std::string_view end);
    /// Counts further down where it must, which is a change too.
    std::optional<CharIndex> CommentPrefixEnd(LineNumber line) const
    {
        const ChangeInProgress change{changing_};
        return comments_.PrefixEnd(lines_, line);
    }

    std::optional<LineRange> TakeLinesToRedraw();

    /// Set while the lines, or what else a rescue writes of the document, are being changed.
    ChangeMark& Changing() { return changing_; }
    const ChangeMark& Changing() const { return changing_; }

private:
    static constexpr int LeastLongestLine = 80;

    /// Needs memory only where the line has no text of its own yet, or no room for the new one.
    void Rewrite(CharPlace at, int count, std::string_view text);
    void NoteLength(std::string_view text);
    void NoteEdited(LineNumber line, CommentState::Effect before) noexcept;
    void NoteLinesMoved(LineNumber first);
    void Redraw(LineRange lines);
    void RedrawFrom(LineNumber first);

    LineList lines_;
    CommentState comments_;
    CharPlace cursor_;
    TextMark mark_;
    std::int64_t changeCount_ = 0;
    int longestLine_ = LeastLongestLine;
    std::optional<LineRange> toRedraw_;
    mutable ChangeMark changing_;
};

} // namespace jarv
