/*
 * Asks for a number in a modal dialog and moves the cursor of the active document to that line or
 * bookmark. Both commands share one dialog routine and differ in the layout, help number, ini
 * entry and move function that they hand to it. A number that the move accepts is written to the
 * ini file, and the dialog proposes it next time.
 */
#include "editor/commands/GotoCommands.h"

#include "editor/CommandContext.h"
#include "editor/CommandTable.h"
#include "editor/EditorFrame.h"
#include "editor/commands/JumpCommands.h"
#include "editor/dialogs/NumberDialog.h"
#include "editor/view/EditorPane.h"
#include "kit/ui/KitMdi.h"
#include "text/services/Ascii.h"
#include "text/services/IniFile.h"
#include "text/store/Document.h"

#include <algorithm>

namespace jarv {
namespace {

/// Where a dialog keeps the number that it proposes next time.
struct LastNumber {
    std::string_view section;
    std::string_view key;
};

constexpr LastNumber LastLine{"Goto", "Line"};
constexpr LastNumber LastBookmark{"Bookmark", "Number"};

/// Moves the cursor and gives the number to remember; nothing when it is refused.
using Move = std::optional<std::string> (*)(Document& document, std::string_view digits);

std::optional<std::string> MoveToLine(Document& document, std::string_view digits)
{
    // The upper limit is applied before the lower one, so the result is at least 1 even when the
    // line count is 0. With 50 lines, 999 becomes 50 and 0 becomes 1.
    const int line = std::max(std::min(LeadingNumber(digits), document.LineCount()), 1);
    // Users count lines from 1, `LineNumber` from 0.
    document.GotoLine(LineNumber{line - 1});
    return std::to_string(line);
}

std::optional<std::string> MoveToBookmark(Document& document, std::string_view digits)
{
    if (!GotoBookmark(document, LeadingNumber(digits)))
        return std::nullopt;
    return std::string(digits);
}

bool RunGotoDialog(CommandContext& context, const NumberDialogLayout& layout, HelpNumber helpNumber,
                   LastNumber last, Move move)
{
    if (!context.ActiveDocument())
        return false;

    const auto go = [&](std::string_view digits) {
        // Looked up on each call and not captured beforehand, so a document that has gone while
        // the dialog was open leads to a refusal.
        Document* document = context.ActiveDocument();
        const std::optional<std::string> number = document ? move(*document, digits) : std::nullopt;
        // A refused number is not remembered, and the view stays as it is.
        if (!number)
            return false;
        TheIniFile->WriteString(last.section, last.key, *number);
        context.RunHandler(CommandId::ScrollLinePageCenter);
        context.ActivePane()->Refresh();
        return true;
    };
    NumberDialog(context.Frame().Window(), layout, helpNumber, TheIniFile->ReadString(last.section, last.key),
                 go)
        .RunModal();
    return true;
}

bool LineGoto(CommandContext& context)
{
    return RunGotoDialog(context, GotoLineLayout(), HelpNumber::GotoLine, LastLine, MoveToLine);
}

bool BookMarkGoto(CommandContext& context)
{
    context.SuppressRefresh();
    return RunGotoDialog(context, GotoBookmarkLayout(), HelpNumber::GotoBookmark, LastBookmark,
                         MoveToBookmark);
}

} // namespace

void BindGotoCommands(CommandTable& table)
{
    table.Bind(CommandId::LineGoto, LineGoto);
    table.Bind(CommandId::BookMarkGoto, BookMarkGoto);
}

} // namespace jarv
