/*
 * Edits single characters, blanks and tabs at the cursor, switches the typing mode and answers
 * questions about the cursor's place. The three tab-typing commands share TypeTab, which inserts
 * text in insert mode and otherwise only moves the cursor. Tab and TabBack come before these: in
 * insert mode they first try to shift a mark, and turn to the plain tab only when that gives
 * false.
 */
#include "editor/commands/CharacterCommands.h"

#include "editor/EditorFrame.h"
#include "editor/commands/Handlers.h"
#include "editor/commands/SignalCommands.h"
#include "editor/view/EditorPane.h"
#include "text/services/Options.h"
#include "text/services/StatusReporter.h"
#include "text/store/Document.h"

namespace jarv {
namespace {

bool CharQuote(CommandContext& context)
{
    // Only raises a flag. The key filter then lets the next key through untranslated, so that it
    // arrives as a character.
    context.QuoteNextKey();
    if (!context.IsPlayingMacro())
        Report(Text::EnterLiteralCharacter, ReportKind::Refusal);
    return true;
}

void CharDelete(Document& document)
{
    document.CurrentLineForEdit().DeleteChars();
}

void CopyCharFrom(Document& document, LineNumber number)
{
    const TextLine source = document.LineAt(number);
    // Goes by column and not by index, because tabs can put the same column at different indexes
    // in the two lines.
    const CharIndex index = source.ColumnToIndex(document.CursorColumn());
    document.CurrentLine().TypeText(source.Padded(index, index + 1));
}

void CharCopyFromLineAbove(Document& document)
{
    // Lines count from 0, so the first one has nothing above it.
    if (document.CurrentLineNumber() > 0)
        CopyCharFrom(document, document.CurrentLineNumber() - 1);
}

/// On the last line, the virtual line below gives a blank; on the virtual line there is nothing below.
void CharCopyFromLineBelow(Document& document)
{
    if (document.CurrentLineNumber() < document.VirtualLine())
        CopyCharFrom(document, document.CurrentLineNumber() + 1);
}

/// After the last character of the line comes a blank.
void SwapWithNext(Document& document, CharIndex index)
{
    // With the cursor at index 1 of abcd, swapping with the next character turns bc into cb and
    // gives acbd; swapping with the previous one starts at index 0 and gives bacd.
    const std::string pair = document.CurrentLine().Line().Padded(index, index + 2);
    document.CurrentLine().Rewrite({index, index + 2}, std::string{pair.rbegin(), pair.rend()});
}

void CharSwapNext(Document& document)
{
    if (document.CurrentLine().IsWithinLine())
        SwapWithNext(document, document.CursorIndex());
}

void CharSwapPrevious(Document& document)
{
    // At index 0 there is no previous character, and the index passed on would be negative.
    if (document.CurrentLine().IsWithinLine() && document.CursorIndex() > 0)
        SwapWithNext(document, document.CursorIndex() - 1);
}

void InsertSpace(Document& document)
{
    // Typing leaves the cursor after the blank, and the step left puts it back in front.
    document.CurrentLine().TypeChar(' ');
    document.CurrentLine().CursorLeft();
}

void TypeTab(Document& document, bool hard)
{
    CursorLine line = document.CurrentLine();
    const Column stop = NextTabStop(line.CursorColumn());
    // With the cursor at column 5 and the next stop at 8, a soft tab inserts three blanks and a
    // hard one a single tab character. Outside insert mode the text stays as it is and the cursor
    // goes to column 8.
    if (TheOptions->InsertMode)
        line.InsertText(hard ? "\t" : std::string(stop - line.CursorColumn(), ' '));
    else
        line.SetCursorColumn(stop);
}

void TabChar(Document& document)
{
    TypeTab(document, TheOptions->UseTabs);
}

void TabHard(Document& document)
{
    TypeTab(document, true);
}

void TabSoft(Document& document)
{
    TypeTab(document, false);
}

void TabBackChar(Document& document)
{
    document.CurrentLine().SetCursorColumn(PreviousTabStop(document.CursorColumn()));
}

void Tab(EditorPane& pane)
{
    // MarkShiftRight's handler gives false without a mark, and that is what lets the tab be typed.
    // Outside insert mode the mark is not tried at all.
    if (!TheOptions->InsertMode || !pane.Context().RunHandler(CommandId::MarkShiftRight))
        TabChar(pane.GetDocument());
}

void TabBack(EditorPane& pane)
{
    if (!TheOptions->InsertMode || !pane.Context().RunHandler(CommandId::MarkShiftLeft))
        TabBackChar(pane.GetDocument());
}

bool SetInsertMode(CommandContext& context, bool insert)
{
    // Goes through the frame instead of writing the option, so that the status bar and the carets
    // follow.
    context.Frame().SetInsertMode(insert);
    return true;
}

template <bool (CursorLine::*test)() const>
bool TestCursor(Document& document)
{
    // The answer travels as the command's own result, so false here means no and not a failure.
    return (document.CurrentLine().*test)();
}

} // namespace

void BindCharacterCommands(CommandTable& table)
{
    table.Bind(CommandId::CharQuote, CharQuote);
    table.Bind(CommandId::CharDelete, Editing(CharDelete));
    table.Bind(CommandId::CharCopyFromLineAbove, Editing(CharCopyFromLineAbove));
    table.Bind(CommandId::CharCopyFromLineBelow, Editing(CharCopyFromLineBelow));
    table.Bind(CommandId::CharSwapNext, Editing(CharSwapNext));
    table.Bind(CommandId::CharSwapPrevious, Editing(CharSwapPrevious));

    table.Bind(CommandId::InsertSpace, Editing(InsertSpace));
    for (const CommandId id :
         {CommandId::SpaceDelete, CommandId::SpaceDeleteEnd, CommandId::SpaceDeleteStart})
        table.Bind(id, [](CommandContext& context) {
            return context.DocumentForEdit() && NotYetImplemented(context);
        });

    table.Bind(CommandId::Tab, Editing(Tab));
    table.Bind(CommandId::TabBack, Editing(TabBack));
    table.Bind(CommandId::TabChar, Editing(TabChar));
    // Moves only the cursor, so it is bound with OnDocument, unlike the tabs that may insert text.
    table.Bind(CommandId::TabBackChar, OnDocument(TabBackChar));
    table.Bind(CommandId::TabHard, Editing(TabHard));
    table.Bind(CommandId::TabSoft, Editing(TabSoft));

    table.BindSwitch(
        CommandId::InsertModeSet, [](CommandContext&) { return TheOptions->InsertMode; }, SetInsertMode);
    table.Bind(CommandId::IsStartOfLine, OnDocument(TestCursor<&CursorLine::IsStartOfLine>));
    table.Bind(CommandId::IsEndOfLine, OnDocument(TestCursor<&CursorLine::IsEndOfLine>));
    table.Bind(CommandId::IsWithinLine, OnDocument(TestCursor<&CursorLine::IsWithinLine>));
    table.Bind(CommandId::IsOutsideLine, OnDocument(TestCursor<&CursorLine::IsOutsideLine>));
}

} // namespace jarv
