#include "editor/commands/WordCommands.h"

#include "editor/EditorFrame.h"
#include "editor/commands/Handlers.h"
#include "editor/view/EditorPane.h"
#include "text/services/StatusReporter.h"
#include "text/store/BlockOperations.h"
#include "text/store/Clipboard.h"
#include "text/store/Document.h"
#include "text/store/MarkedText.h"

#include <algorithm>

namespace jarv {
namespace {

template <void (*work)(CursorLine, ColumnRange word)>
bool OnWord(Document& document)
{
    const auto word = document.CurrentLine().WordRangeAtCursor();
    if (!word)
        return Refuse(Text::NotOverWord);
    work(document.CurrentLine(), *word);
    return true;
}

void WordDelete(CursorLine line, ColumnRange word)
{
    line.DeleteColumns(word);
}

void WordDeleteEnd(CursorLine line, ColumnRange word)
{
    line.DeleteColumns({line.CursorColumn(), word.end});
}

void WordDeleteStart(CursorLine line, ColumnRange word)
{
    line.DeleteColumns({word.start, line.CursorColumn()});
}

template <CaseChange change>
void WordCase(CursorLine line, ColumnRange word)
{
    const IndexRange range{line.ColumnToIndex(word.start), line.ColumnToIndex(word.end)};
    line.Rewrite(range, WithCase(line.Line().Between(range.start, range.end), change));
}

/// Deletes what the move passes over.
template <bool (CursorLine::*move)()>
void DeleteAlong(Document& document)
{
    CursorLine line = document.CurrentLine();
    const Column from = line.CursorColumn();
    if ((line.*move)())
        line.DeleteColumns({std::min(from, line.CursorColumn()), std::max(from, line.CursorColumn())});
}

bool WordTextReverse(Document& document)
{
    const auto text = MarkedOrWordText(document);
    if (!text)
        return false;

    const Position cursor = document.CursorPosition();
    const Position start = document.HasMark()
                               ? document.Mark().Bounds().start
                               : Position{document.CurrentLine().WordRangeAtCursor()->start, cursor.line};
    const CharIndex index = document.CursorIndex();
    document.PlaceCursor(start);
    document.ReplaceAtCursor(static_cast<int>(text->size()), std::string{text->rbegin(), text->rend()});
    document.PlaceCursor(cursor.line, index);
    return true;
}

void Copy(EditorPane& pane, const std::optional<std::string>& text)
{
    if (text)
        pane.Frame().GetClipboard().PutText(*text, MarkKind::Columns);
}

void WordCopy(EditorPane& pane)
{
    const auto text = MarkedOrWordText(pane.GetDocument());
    Copy(pane, text ? text : WordText(pane.GetDocument()));
}

bool WordCut(EditorPane& pane)
{
    Copy(pane, WordText(pane.GetDocument()));
    return OnWord<WordDelete>(pane.GetDocument());
}

} // namespace

void BindWordCommands(CommandTable& table)
{
    table.Bind(CommandId::WordDelete, Editing(OnWord<WordDelete>));
    table.Bind(CommandId::WordDeleteEnd, Editing(OnWord<WordDeleteEnd>));
    table.Bind(CommandId::WordDeleteStart, Editing(OnWord<WordDeleteStart>));
    table.Bind(CommandId::WordDeleteNext, Editing(DeleteAlong<&CursorLine::NextWord>));
    table.Bind(CommandId::WordDeletePrevious, Editing(DeleteAlong<&CursorLine::PreviousWord>));
    table.Bind(CommandId::WordTextReverse, Editing(WordTextReverse));
    table.Bind(CommandId::WordCaseLower, Editing(OnWord<WordCase<CaseChange::Lower>>));
    table.Bind(CommandId::WordCaseUpper, Editing(OnWord<WordCase<CaseChange::Upper>>));
    table.Bind(CommandId::WordCaseTranspose, Editing(OnWord<WordCase<CaseChange::Toggle>>));
    table.Bind(CommandId::WordCut, Editing(WordCut));
    table.Bind(CommandId::WordCopy, OnPane(WordCopy));
}

} // namespace jarv
