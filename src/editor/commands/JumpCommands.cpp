/*
 * Moves the cursor to the partner of a brace, and sets or visits numbered bookmarks, with the
 * outcome of each told to the user. The two one-way brace commands only rule out the wrong kind of
 * brace and leave the rest to the general one. Bookmark commands turn the document's result into a
 * message in one shared place, which the bookmark dialog also reaches through `GotoBookmark`.
 */
#include "editor/commands/JumpCommands.h"

#include "editor/commands/Handlers.h"
#include "text/services/StatusReporter.h"
#include "text/store/Braces.h"
#include "text/store/Document.h"

namespace jarv {
namespace {

void BraceMatch(Document& document)
{
    const char character = document.CurrentLine().CharAtCursor();
    if (!IsOpeningBrace(character) && !IsClosingBrace(character)) {
        Refuse(Text::NotABrace);
    } else if (const auto partner = MatchBrace(document)) {
        Report(Text::BraceFound);
        document.PlaceCursor(partner->line, partner->index);
    } else {
        Refuse(Text::BraceNotFound);
    }
}

void BraceMatchForward(Document& document)
{
    // Only a closing brace is refused here. A character that is no brace at all goes on to
    // `BraceMatch`, which has its own message for it.
    if (IsClosingBrace(document.CurrentLine().CharAtCursor()))
        Refuse(Text::NotAnOpeningBrace);
    else
        BraceMatch(document);
}

void BraceMatchReverse(Document& document)
{
    if (IsOpeningBrace(document.CurrentLine().CharAtCursor()))
        Refuse(Text::NotAClosingBrace);
    else
        BraceMatch(document);
}

bool ReportBookmark(BookmarkResult result, std::string_view success, int number)
{
    // Each result other than `Done` and `NotSet` is told as an invalid bookmark.
    if (result != BookmarkResult::Done)
        return Refuse(result == BookmarkResult::NotSet ? Text::BookmarkNotSet : Text::InvalidBookmark);
    Report(FormatMessageText(success, {std::to_string(number)}));
    return true;
}

bool DropBookmark(Document& document, int number)
{
    return ReportBookmark(document.SetBookmark(number), "Bookmark '%s' dropped", number);
}

void BindBookmarks(CommandTable& table, CommandId first, bool (*work)(Document&, int number))
{
    // One binding covers a run of `BookmarkCount` commands from `first`, so `work` gets the number
    // and needs no handler per bookmark. Without an active document the command is refused.
    table.BindNumbered(first, Document::BookmarkCount, [work](CommandContext& context, int number) {
        return context.ActiveDocument() && work(*context.ActiveDocument(), number);
    });
}

} // namespace

bool GotoBookmark(Document& document, int number)
{
    return ReportBookmark(document.GotoBookmark(number), "At bookmark '%s'", number);
}

void BindJumpCommands(CommandTable& table)
{
    table.Bind(CommandId::BraceMatch, OnDocument(BraceMatch));
    table.Bind(CommandId::BraceMatchForward, OnDocument(BraceMatchForward));
    table.Bind(CommandId::BraceMatchReverse, OnDocument(BraceMatchReverse));
    BindBookmarks(table, CommandId::BookMarkDrop0, DropBookmark);
    BindBookmarks(table, CommandId::BookMarkGoto0, GotoBookmark);
}

} // namespace jarv
