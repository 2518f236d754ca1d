/*
 * Starts, converts, ends and removes marks, selects words or the whole text, and moves the cursor
 * between the ends of a mark. A mark is open while it follows the cursor and is finished once its
 * end is set, and several commands depend on which of the two it is. The kind of mark, part of a
 * word or corner is a template argument, so that each variant is a plain function to bind.
 */
#include "editor/commands/MarkingCommands.h"

#include "editor/commands/Handlers.h"
#include "text/services/StatusReporter.h"
#include "text/store/Document.h"

namespace jarv {
namespace {

template <MarkKind kind>
void MarkSetEx(Document& document)
{
    // Always begins anew at the cursor, even when there is a mark already; `MarkSet` is the one
    // that preserves it.
    document.SetMarkKind(kind);
    document.SetMarkAnchorAtCursor();
}

/// A mark of another kind keeps its anchor.
template <MarkKind kind>
void MarkSet(Document& document)
{
    // Three cases: no mark starts one, another kind is converted and stretched to the cursor, and
    // the same kind is left untouched.
    if (document.Mark().kind == MarkKind::None) {
        MarkSetEx<kind>(document);
    } else if (document.Mark().kind != kind) {
        document.SetMarkKind(kind);
        document.ExtendMarkToCursor();
    }
}

template <MarkKind kind>
void MarkToggle(Document& document)
{
    // Only a mark of the same kind is removed. With a column mark, toggling lines makes it a line
    // mark, and toggling lines again clears it.
    if (document.Mark().kind == kind)
        document.ClearMark();
    else
        MarkSet<kind>(document);
}

void MarkReset(Document& document)
{
    document.SetMarkEndAtCursor();
}

void MarkHide(Document& document)
{
    document.ClearMark();
}

void MarkSelectAll(Document& document)
{
    // The cursor must be at the top before the anchor is set, and goes to the end only afterwards.
    // The mark is not ended here; `MarkSelectAllEx` does that.
    document.PlaceCursor(LineNumber{0}, CharIndex{0});
    MarkSetEx<MarkKind::Lines>(document);
    document.GotoEnd();
}

void MarkSelectAllEx(Document& document)
{
    MarkSelectAll(document);
    MarkReset(document);
}

void MarkCUAStart(Document& document)
{
    // `MarkSetEx` would set the anchor at the cursor, so it is used only when there is no CUA mark
    // to go on with.
    if (document.HasCuaMark())
        document.StartMarking(MarkKind::CuaStream);
    else
        MarkSetEx<MarkKind::CuaStream>(document);
}

void MarkCUAEnd(Document& document)
{
    // A finished mark keeps its end, wherever the cursor is now.
    if (document.IsMarking())
        MarkReset(document);
}

enum class WordPart { Whole, ToCursor, FromCursor };

template <WordPart part>
bool MarkWord(Document& document)
{
    const auto word = document.CurrentLine().WordRangeAtCursor();
    if (!word)
        return Refuse(Text::NotOverWord);
    const auto [column, line] = document.CursorPosition();
    // With a word from column 4 to 10 and the cursor at 7, the whole word gives 4 to 10,
    // `ToCursor` 4 to 7 and `FromCursor` 7 to 10.
    document.MarkColumnBlock({part == WordPart::FromCursor ? column : word->start, line},
                             {part == WordPart::ToCursor ? column : word->end, line});
    return true;
}

enum class MarkCorner { Start, End, Other };

/// A move within the mark, which keeps it whatever the keymap says of moves.
template <MarkCorner corner>
void MarkCursor(Document& document)
{
    // An open mark is ended at the cursor first, so that its bounds are settled before the cursor
    // leaves. If that fails the cursor stays.
    if (!document.HasMark() || (document.IsMarking() && !document.SetMarkEndAtCursor()))
        return;
    const auto [start, stop] = document.Mark().Bounds();
    // `Other` goes to the end only from exactly the start; from anywhere else it goes to the
    // start.
    const bool toEnd =
        corner == MarkCorner::Other ? document.CursorPosition() == start : corner == MarkCorner::End;
    // Has to stay in scope until the cursor has been placed.
    const Document::BlockOperation keepMark{document};
    document.PlaceCursor(toEnd ? stop : start);
}

/// The ids of a kind run Set, Reset, Toggle.
template <MarkKind kind>
void BindKind(CommandTable& table, CommandId set, CommandId setEx)
{
    table.Bind(set, OnDocument(MarkSet<kind>));
    // Ending a mark does not depend on its kind, so the three Reset commands share one function.
    table.Bind(NthCommand(set, 1), OnDocument(MarkReset));
    table.Bind(NthCommand(set, 2), OnDocument(MarkToggle<kind>));
    table.Bind(setEx, OnDocument(MarkSetEx<kind>));
}

} // namespace

void BindMarkingCommands(CommandTable& table)
{
    BindKind<MarkKind::Lines>(table, CommandId::MarkLineSet, CommandId::MarkLineSetEx);
    BindKind<MarkKind::Columns>(table, CommandId::MarkColumnSet, CommandId::MarkColumnSetEx);
    BindKind<MarkKind::Stream>(table, CommandId::MarkBlockSet, CommandId::MarkBlockSetEx);
    table.Bind(CommandId::MarkHide, OnDocument(MarkHide));
    table.Bind(CommandId::MarkSelectAll, OnDocument(MarkSelectAll));
    table.Bind(CommandId::MarkSelectAllEx, OnDocument(MarkSelectAllEx));
    table.Bind(CommandId::MarkCUAStart, OnDocument(MarkCUAStart));
    table.Bind(CommandId::MarkCUAEnd, OnDocument(MarkCUAEnd));
    table.Bind(CommandId::MarkWordCurrent, OnDocument(MarkWord<WordPart::Whole>));
    table.Bind(CommandId::MarkWordStart, OnDocument(MarkWord<WordPart::ToCursor>));
    table.Bind(CommandId::MarkWordEnd, OnDocument(MarkWord<WordPart::FromCursor>));
    table.Bind(CommandId::MarkCursorStart, OnDocument(MarkCursor<MarkCorner::Start>));
    table.Bind(CommandId::MarkCursorEnd, OnDocument(MarkCursor<MarkCorner::End>));
    table.Bind(CommandId::MarkCursorToggle, OnDocument(MarkCursor<MarkCorner::Other>));
}

} // namespace jarv
