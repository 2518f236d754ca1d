/*
 * Moves the cursor by characters, lines, words, pages and across the whole document. Small
 * functions on the document or pane do the moves, and the binding at the end wraps them into
 * handlers that refuse when there is nothing to work on. Functions returning bool pass a failed
 * move on as a refusal, while the others always count as done. Page moves scroll the view first
 * and then fit the cursor to it. Two commands go further when repeated, by running other commands
 * through the context.
 */
#include "editor/commands/MoveCommands.h"

#include "editor/commands/Handlers.h"
#include "editor/view/EditorPane.h"
#include "text/services/StatusReporter.h"
#include "text/store/Document.h"

#include <algorithm>

namespace jarv {

namespace {

// Within a line.

void MoveLineEnd(Document& document)
{
    document.CurrentLine().CursorToEnd();
}

void MoveLineHome(Document& document)
{
    document.CurrentLine().CursorToStart();
}

void MoveLineCenter(Document& document)
{
    CursorLine line = document.CurrentLine();
    // Rounds down: a line of 7 characters puts the cursor at index 3.
    line.SetCursor(CharIndex{line.Length() / 2});
}

void MoveLineLeft(Document& document)
{
    document.CurrentLine().CursorLeft();
}

void MoveLineRight(EditorPane& pane)
{
    CursorLine line = pane.GetDocument().CurrentLine();
    // Tested before the step, so the cursor can still go one column beyond the last: with 79 as
    // the last column it moves from 79 to 80, but not from 80.
    if (line.CursorColumn() <= pane.Geometry().LastColumn())
        line.CursorRight();
}

void MoveLineLeftEdge(EditorPane& pane)
{
    pane.GetDocument().CurrentLine().SetCursor(CharIndex{pane.Geometry().FirstColumn().Value()});
}

void MoveLineRightEdge(EditorPane& pane)
{
    pane.GetDocument().CurrentLine().SetCursor(CharIndex{pane.Geometry().LastColumn().Value()});
}

// From line to line.

bool MoveLineUp(Document& document)
{
    return document.LineUp();
}

bool MoveLineDown(Document& document)
{
    return document.LineDown();
}

template <bool (Document::*step)(), void (CursorLine::*place)()>
bool StepAndPlace(Document& document)
{
    // When there is no line to go to, the cursor keeps its place in the current one, and the
    // command is refused.
    if (!(document.*step)())
        return false;
    (document.CurrentLine().*place)();
    return true;
}

// Each name stands for one instance of the template, a plain function that can be bound or called
// like the others here.
constexpr auto MoveLineUpAndLast = StepAndPlace<&Document::LineUp, &CursorLine::CursorToEnd>;
constexpr auto MoveLineUpAndFirst = StepAndPlace<&Document::LineUp, &CursorLine::CursorToFirstNonBlank>;
constexpr auto MoveLineDownAndLast = StepAndPlace<&Document::LineDown, &CursorLine::CursorToEnd>;
constexpr auto MoveLineDownAndFirst = StepAndPlace<&Document::LineDown, &CursorLine::CursorToFirstNonBlank>;

bool MoveLineLeftEx(Document& document)
{
    // The line above is tried only when the cursor cannot go left any more. On the first line both
    // fail, and so the command is refused.
    return document.CurrentLineForEdit().CursorLeft() || MoveLineUpAndLast(document);
}

void MoveLineRightEx(Document& document)
{
    if (document.CurrentLineForEdit().IsWithinLine()) {
        document.CurrentLine().CursorRight();
    } else {
        document.LineDown();
        MoveLineHome(document);
    }
}

// By words.

bool MoveInWord(Document& document, Column (*place)(ColumnRange word))
{
    // Shared by the three word commands: it finds the word and refuses when there is none, and
    // `place` only picks a column from its range.
    const std::optional<ColumnRange> word = document.CurrentLine().WordRangeAtCursor();
    if (!word)
        return Refuse(Text::NotOverWord);
    document.CurrentLine().SetCursorColumn(place(*word));
    return true;
}

bool MoveWordEnd(Document& document)
{
    return MoveInWord(document, [](ColumnRange word) { return word.end; });
}

bool MoveWordStart(Document& document)
{
    return MoveInWord(document, [](ColumnRange word) { return word.start; });
}

bool MoveWordCenter(Document& document)
{
    // Half the width is added to the start: a word from column 4 to 9 gives 4 + 5 / 2 = 6.
    return MoveInWord(document, [](ColumnRange word) { return word.start + (word.end - word.start) / 2; });
}

void MoveWordNext(Document& document)
{
    document.CurrentLine().NextWord();
}

void MoveWordPrevious(Document& document)
{
    document.CurrentLine().PreviousWord();
}

void MoveWordNextEx(Document& document)
{
    // The next line is tried only when this one has no further word. On the last line `LineDown`
    // fails and the cursor stays, instead of jumping back to the start of the line.
    if (!document.CurrentLine().NextWord() && document.LineDown())
        MoveLineHome(document);
}

void MoveWordPreviousEx(Document& document)
{
    // Goes to the end of the line above, not to its last word. The result is dropped, so the
    // command succeeds even on the first line.
    if (!document.CurrentLine().PreviousWord())
        MoveLineUpAndLast(document);
}

// By pages.

/// Turns the page and takes the cursor along; where there is no page left, the cursor goes to `limit`.
void MovePageVertically(EditorPane& pane, ScrollCode code, LineNumber limit)
{
    ViewGeometry& view = pane.Geometry();
    Document& document = pane.GetDocument();
    // The cursor's distance from the top of the view, taken before the scroll changes the first
    // line. With the view at 100 and the cursor at 120 it is 20; once the view starts at 140, the
    // cursor goes to 160.
    const int row = document.CurrentLineNumber() - view.FirstLine();
    // Requested before the scroll and the cursor move, so that the page turn alone decides what is
    // shown.
    view.SuppressScrollIntoView();
    const bool turned = view.Scroll(Axis::Vertical, code);
    // The row is negative when the cursor was above the view, and the sum could then fall below
    // the first line: a view starting at 3 with row -5 gives -2, which becomes 0.
    document.GotoLine(turned ? std::max(view.FirstLine() + row, LineNumber{0}) : limit);
}

void MovePageSideways(EditorPane& pane, ScrollCode code)
{
    ViewGeometry& view = pane.Geometry();
    const Column before = view.FirstColumn();
    view.SuppressScrollIntoView();
    view.Scroll(Axis::Horizontal, code);
    // The cursor moves by what the view really scrolled, not by a nominal page. From column 0 to
    // 40 that is 40, a page back gives a negative count, and a view that could not scroll gives 0.
    pane.GetDocument().CurrentLine().CursorRight(view.FirstColumn() - before);
}

void MovePageUp(EditorPane& pane)
{
    MovePageVertically(pane, ScrollCode::PageBack, LineNumber{0});
}

void MovePageDown(EditorPane& pane)
{
    MovePageVertically(pane, ScrollCode::PageForward, pane.GetDocument().VirtualLine());
}

void MovePageLeft(EditorPane& pane)
{
    MovePageSideways(pane, ScrollCode::PageBack);
}

void MovePageRight(EditorPane& pane)
{
    MovePageSideways(pane, ScrollCode::PageForward);
}

void MovePageEnd(EditorPane& pane)
{
    pane.GetDocument().GotoLine(pane.Geometry().LastLine());
}

void MovePageStart(EditorPane& pane)
{
    pane.GetDocument().GotoLine(pane.Geometry().FirstLine());
}

void MovePageCenter(EditorPane& pane)
{
    pane.GetDocument().GotoLine(pane.Geometry().FirstLine() + pane.Geometry().VisibleRows() / 2);
}

// Across the document.

void MoveDocumentEnd(Document& document)
{
    document.GotoEnd();
    // Comes after the jump, as it works on whatever line the cursor is on by then.
    MoveLineEnd(document);
}

void MoveDocumentStart(Document& document)
{
    document.GotoTop();
    MoveLineHome(document);
}

void MoveDocumentCenter(Document& document)
{
    // Line numbers start at 0, so 101 lines give number 50, the exact middle, and a single line
    // gives 0.
    document.GotoLine(LineNumber{document.LineCount() / 2});
}

/// A key that goes further each time it is pressed in a row: to an edge of the line, the page, the document.
CommandHandler RepeatPress(CommandId lineEdge, CommandId pageEdge, CommandId documentEdge)
{
    // The count lives in the handler itself, hence `mutable`, and so the two keys bound this way
    // count their presses separately.
    return [=, nextInRow = std::uint64_t{0}, presses = 0](CommandContext& context) mutable {
        // A press continues the row only if the command counter is exactly one above that of the
        // last press. After a press at 10, one at 11 is the second; if the counter has reached 12
        // by then, the row starts again at 1.
        presses = context.CommandCounter() == nextInRow ? presses + 1 : 1;
        nextInRow = context.CommandCounter() + 1;
        // The second press goes to the edge of the page and then, below, to the edge of the line
        // reached there. From the third press on, only the document command runs, which sets the
        // place in the line itself.
        if (presses == 2)
            context.RunHandler(pageEdge);
        return context.RunHandler(presses <= 2 ? lineEdge : documentEdge);
    };
}

} // namespace

void BindMoveCommands(CommandTable& table)
{
    table.Bind(CommandId::MovePageUp, OnPane(MovePageUp));
    table.Bind(CommandId::MovePageDown, OnPane(MovePageDown));
    table.Bind(CommandId::MovePageLeft, OnPane(MovePageLeft));
    table.Bind(CommandId::MovePageRight, OnPane(MovePageRight));
    table.Bind(CommandId::MovePageEnd, OnPane(MovePageEnd));
    table.Bind(CommandId::MovePageStart, OnPane(MovePageStart));
    table.Bind(CommandId::MovePageCenter, OnPane(MovePageCenter));
    table.Bind(CommandId::MoveDocumentEnd, OnDocument(MoveDocumentEnd));
    table.Bind(CommandId::MoveDocumentStart, OnDocument(MoveDocumentStart));
    table.Bind(CommandId::MoveDocumentCenter, OnDocument(MoveDocumentCenter));
    table.Bind(CommandId::MoveWordEnd, OnDocument(MoveWordEnd));
    table.Bind(CommandId::MoveWordStart, OnDocument(MoveWordStart));
    table.Bind(CommandId::MoveWordCenter, OnDocument(MoveWordCenter));
    table.Bind(CommandId::MoveWordNext, OnDocument(MoveWordNext));
    table.Bind(CommandId::MoveWordNextEx, OnDocument(MoveWordNextEx));
    table.Bind(CommandId::MoveWordPrevious, OnDocument(MoveWordPrevious));
    table.Bind(CommandId::MoveWordPreviousEx, OnDocument(MoveWordPreviousEx));
    table.Bind(CommandId::MoveLineEnd, OnDocument(MoveLineEnd));
    table.Bind(CommandId::MoveLineHome, OnDocument(MoveLineHome));
    table.Bind(CommandId::MoveLineCenter, OnDocument(MoveLineCenter));
    table.Bind(CommandId::MoveLineUp, OnDocument(MoveLineUp));
    table.Bind(CommandId::MoveLineUpAndLast, OnDocument(MoveLineUpAndLast));
    table.Bind(CommandId::MoveLineUpAndFirst, OnDocument(MoveLineUpAndFirst));
    table.Bind(CommandId::MoveLineDown, OnDocument(MoveLineDown));
    table.Bind(CommandId::MoveLineDownAndLast, OnDocument(MoveLineDownAndLast));
    table.Bind(CommandId::MoveLineDownAndFirst, OnDocument(MoveLineDownAndFirst));
    table.Bind(CommandId::MoveLineLeft, OnDocument(MoveLineLeft));
    table.Bind(CommandId::MoveLineLeftEx, OnDocument(MoveLineLeftEx));
    table.Bind(CommandId::MoveLineRightEx, OnDocument(MoveLineRightEx));
    table.Bind(CommandId::MoveLineRight, OnPane(MoveLineRight));
    table.Bind(CommandId::MoveLineLeftEdge, OnPane(MoveLineLeftEdge));
    table.Bind(CommandId::MoveLineRightEdge, OnPane(MoveLineRightEdge));
    // The order of the arguments matters: line, page, document, from the nearest edge to the
    // farthest.
    table.Bind(CommandId::MoveDocumentEndEx,
               RepeatPress(CommandId::MoveLineEnd, CommandId::MovePageEnd, CommandId::MoveDocumentEnd));
    table.Bind(CommandId::MoveDocumentStartEx,
               RepeatPress(CommandId::MoveLineHome, CommandId::MovePageStart, CommandId::MoveDocumentStart));
}

} // namespace jarv
