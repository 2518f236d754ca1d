/*
 * Joins the cursor, mark, bookmarks and language of one open text to the state that holds its
 * lines. Questions are answered from that state, while changes of cursor, mark and text go to the
 * undo store as actions. Text edits pass through `Edit`, which drops them in a read-only document;
 * moves and marks do not. Each move ends in `PlaceCursor`, which then applies the rule for the
 * mark. The documents also form a linked list, so that open undo groups can be closed or taken
 * back in all of them.
 */
#include "text/store/Document.h"

#include "text/services/Options.h"
#include "text/store/state/DocumentState.h"
#include "text/store/state/EditAction.h"

#include <algorithm>
#include <utility>

namespace jarv {
namespace {

bool keyPressRemovesMark = false;
/// Set while a document joins the list of all or leaves it.
ChangeMark listChanging;

bool IsBookmark(int number)
{
    return number >= 0 && number < Document::BookmarkCount;
}

} // namespace

// `state_` must stay declared before the undo store and the file, which are built on it.
Document::Document() : state_(std::make_unique<DocumentState>()), undoStore_(*state_), file_(*this, *state_)
{
    const ChangeInProgress change{listChanging};
    // The new document goes to the end of the list. Without a former last one, it is also the
    // first.
    previous_ = std::exchange(last_, this);
    (previous_ ? previous_->next_ : first_) = this;
}

Document::~Document()
{
    // The neighbours are tied to each other; at either end of the list, its first or last pointer
    // moves instead.
    const ChangeInProgress change{listChanging};
    (previous_ ? previous_->next_ : first_) = next_;
    (next_ ? next_->previous_ : last_) = previous_;
}

bool Document::IsChanging() const noexcept
{
    return state_->Changing().IsSet();
}

void Document::TakeBackOpenGroups() noexcept
{
    for (Document* document = first_; document; document = document->next_)
        document->undoStore_.TakeBackOpenGroup();
}

void Document::CloseOpenGroups() noexcept
{
    for (Document* document = first_; document; document = document->next_)
        document->undoStore_.NextGroup();
}

bool Document::IsModified() const
{
    return state_->IsModified();
}

void Document::DiscardChanges()
{
    state_->SetUnmodified();
}

void Document::SetQuoteChars(std::string_view wordDelimiters, char quote, char escape)
{
    wordRules_ = {std::string{wordDelimiters}, quote, escape};
}

void Document::SetCommentDelimiters(std::string_view start, std::string_view end)
{
    state_->SetCommentDelimiters(start, end);
}

std::optional<CharIndex> Document::CommentPrefixEnd(LineNumber line) const
{
    return state_->CommentPrefixEnd(line);
}

int Document::LineCount() const
{
    return state_->LineCount();
}

TextLine Document::LineAt(LineNumber line) const
{
    return state_->LineAt(line);
}

int Document::LongestLine() const
{
    return state_->LongestLine();
}

std::optional<LineRange> Document::TakeLinesToRedraw()
{
    return state_->TakeLinesToRedraw();
}

LineNumber Document::CurrentLineNumber() const
{
    return state_->Cursor().line;
}

CharIndex Document::CursorIndex() const
{
    return state_->Cursor().index;
}

Column Document::CursorColumn() const
{
    return LineAt(CurrentLineNumber()).IndexToColumn(CursorIndex());
}

// In a read-only document the action is dropped, and the line stays virtual.
CursorLine Document::CurrentLineForEdit()
{
    if (CurrentLineNumber() == VirtualLine())
        Edit({MakeLineRealAction{}});
    return CurrentLine();
}

bool Document::GotoLine(LineNumber line)
{
    const LineNumber current = CurrentLineNumber();
    // No move takes place, so the mark is not touched either.
    if (line == current)
        return true;
    if (line > current && current + 1 == VirtualLine() && LineAt(current).IsEmpty())
        return false;

    line = std::clamp(line, LineNumber{0}, VirtualLine());
    const TextLine target = LineAt(line);
    // The column is kept, not the index: with tabs of 8, a cursor behind one leading tab has index
    // 1, and arrives at index 8 in a line without tabs.
    PlaceCursor(line, target.Reachable(target.ColumnToIndex(CursorColumn())));
    return true;
}

bool Document::LineUp()
{
    return CurrentLineNumber() > 0 && GotoLine(CurrentLineNumber() - 1);
}

void Document::GotoPosition(LineNumber line, Column column)
{
    // The line comes first, because the column is turned into an index by the text of the line the
    // cursor is then on.
    GotoLine(line);
    CurrentLine().SetCursorColumn(column);
}

void Document::PlaceCursor(LineNumber line, CharIndex index)
{
    line = std::clamp(line, LineNumber{0}, VirtualLine());
    index = std::max(index, CharIndex{0});
    // A move to where the cursor already stands leaves no action to undo, but the rule for the
    // mark still applies: it can clear a finished mark.
    if (line != CurrentLineNumber())
        undoStore_.Do({MoveCursorAction{line, index}});
    else if (index != CursorIndex())
        undoStore_.Do({MoveCursorAction{std::nullopt, index}});
    ApplyMarkRule();
}

BookmarkResult Document::SetBookmark(int number)
{
    if (!IsBookmark(number))
        return BookmarkResult::BadNumber;
    bookmarks_[number] = CurrentLineNumber();
    return BookmarkResult::Done;
}

BookmarkResult Document::GotoBookmark(int number)
{
    if (!IsBookmark(number))
        return BookmarkResult::BadNumber;
    if (!bookmarks_[number])
        return BookmarkResult::NotSet;
    // A bookmark beyond the end of a text that has become shorter leads to the virtual line.
    GotoPosition(*bookmarks_[number], Column{0});
    return BookmarkResult::Done;
}

void Document::ReplaceAtCursor(int count, std::string_view text)
{
    // On a line of 5 characters with the cursor at index 3, a count of 10 becomes 2. In virtual
    // space the difference is negative and becomes 0. If nothing is left to do, no action is
    // recorded.
    count = std::max(std::min(count, LineAt(CurrentLineNumber()).End() - CursorIndex()), 0);
    if (count > 0 || !text.empty())
        Edit({ReplaceTextAction{count, text}});
}

void Document::InsertLines(std::vector<std::string> lines)
{
    if (lines.empty())
        return;
    Edit({InsertLinesAction{std::move(lines)}});
    PlaceCursor(CurrentLineNumber(), CharIndex{0});
}

LineRange Document::InsertLinesBeside(std::vector<std::string> lines)
{
    const bool below = TheOptions->InsertAfterCursor;
    const LineNumber first = std::min(CurrentLineNumber() + (below ? 1 : 0), VirtualLine());
    const LineNumber last = first + static_cast<int>(lines.size()) - 1;
    if (!lines.empty()) {
        PlaceCursor(first, CharIndex{0});
        InsertLines(std::move(lines));
        // Above, the former current line has moved down past the new ones, and the cursor follows
        // it.
        PlaceCursor(below ? last : last + 1, CharIndex{0});
    }
    return {first, last};
}

void Document::DeleteLines(int count)
{
    count = std::min(count, VirtualLine() - CurrentLineNumber());
    if (count <= 0)
        return;
    // Another line takes the current one's place, where the same column may have another index.
    // Setting it again is no move of the user's, so the mark is left alone.
    const Column column = CursorColumn();
    Edit({DeleteLinesAction{count}});

    const BlockOperation sameColumn{*this};
    CurrentLine().SetCursorColumn(column);
}

bool Document::JoinLine()
{
    // Refused on the last line too, because what follows it is only the virtual line.
    if (CurrentLineNumber() + 1 >= VirtualLine())
        return false;
    Edit({JoinLineAction{}});
    return true;
}

void Document::NewLine(bool forced)
{
    CurrentLineForEdit();
    if (TheOptions->InsertMode || forced) {
        Edit({SplitLineAction{}});
        PlaceCursor(CurrentLineNumber() + 1, CharIndex{0});
    } else {
        // Where `LineDown` refuses, the cursor goes to the start of the line it is on.
        LineDown();
        CurrentLine().CursorToStart();
    }
}

const TextMark& Document::Mark() const
{
    return state_->Mark();
}

void Document::SetMark(const TextMark& mark)
{
    // An equal mark is not recorded, so undo has no empty steps. Marks do not go through `Edit`,
    // and thus work in a read-only document.
    if (mark != Mark())
        undoStore_.Do({SetMarkAction{mark}});
}

void Document::SetMarkKind(MarkKind kind)
{
    SetMark({kind, Mark().anchor, Mark().end, IsMarking()});
}

void Document::StartMarking(MarkKind kind)
{
    SetMark({kind, Mark().anchor, Mark().end, true});
}

void Document::SetMarkAnchorAtCursor()
{
    SetMark({Mark().kind, CursorPosition(), CursorPosition(), true});
}

bool Document::SetMarkEndAtCursor()
{
    const TextMark mark{Mark().kind, Mark().anchor, CursorPosition(), false};
    // A mark without a kind or without extent is cleared rather than kept as an empty one.
    SetMark(mark.kind != MarkKind::None && mark.Exists() ? mark : TextMark{});
    return HasMark();
}

void Document::ExtendMarkToCursor()
{
    SetMark({Mark().kind, Mark().anchor, CursorPosition(), IsMarking()});
}

void Document::MarkColumnBlock(Position anchor, Position end)
{
    SetMark(anchor != end ? TextMark{MarkKind::Columns, anchor, end} : TextMark{});
}

void Document::SetKeyPressRemovesMark(bool removes)
{
    keyPressRemovesMark = removes;
}

void Document::Edit(EditAction action)
{
    if (!readOnly_)
        undoStore_.Do(std::move(action));
}

void Document::ApplyMarkRule()
{
    // Operations can be nested, so this is a count, and the last one to end puts the rule back in
    // force.
    if (blockOperations_ > 0)
        return;
    // Growing comes first: a CUA mark that is still being made must follow the cursor, not be
    // cleared by the move.
    if (IsMarking())
        ExtendMarkToCursor();
    else if (HasCuaMark() || (keyPressRemovesMark && HasMark()))
        ClearMark();
}

} // namespace jarv
