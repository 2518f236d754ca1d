/*
 * Finds the help topic for a menu item in a table of inclusive id ranges. The Row helpers turn
 * commands into menu ids while the table is built at compile time, so a lookup compares plain
 * integers. MenuHelpContext searches the same rows that MenuHelpTable hands out whole, so both
 * give the same answers.
 */
#include "resources/MenuHelp.h"

#include "resources/Menus.h"

#include <algorithm>

namespace jarv {
namespace {

using enum CommandId;

// A range covers a family only if MenuId gives its members consecutive ids, with the first one
// lowest.
constexpr MenuHelpRow Row(CommandId first, CommandId last, int context)
{
    return {MenuId(first), MenuId(last), context};
}

// A single command is a range whose two ends are equal.
constexpr MenuHelpRow Row(CommandId command, int context)
{
    return Row(command, command, context);
}

// Rows may stand in any order, but their ranges should not overlap, since the first match wins.
// FileListDisplay and FileListAssociates share a topic yet have a row each, so nothing is assumed
// about the ids between them. The row for the window items is written out because its ids are not
// commands; it covers ten of them, FirstWindowMenuId + 0 to + 9.
constexpr MenuHelpRow Rows[] = {
    Row(FileNew, 61481),
    Row(FileOpen, 61482),
    Row(FileClose, 61483),
    Row(FileSave, 61484),
    Row(FileSaveAs, 61485),
    Row(FileSaveAll, 61486),
    Row(FilePrintSetup, 61488),
    Row(FilePrint, 61487),
    Row(FileExit, 61490),
    Row(FileReload1, FileReload9, 61489),
    Row(Undo, 58369),
    Row(Redo, 58370),
    Row(MarkCutEx, 58371),
    Row(MarkCopyEx, 58372),
    Row(MarkPasteEx, 58373),
    Row(MarkDelete, 58374),
    Row(MarkSelectAll, 58375),
    Row(SearchWordCurrent, 58376),
    Row(ReplaceWordCurrent, 58377),
    Row(SearchNext, 58378),
    Row(SearchPrevious, 58379),
    Row(BraceMatch, 58380),
    Row(LineGoto, 58381),
    Row(BookMarkGoto, 58382),
    Row(LineWrapToggle, 58387),
    Row(ToolBarViewToggle, 57349),
    Row(StatusBarViewToggle, 57350),
    Row(FunctionFindAll, 57345),
    Row(FunctionFindNext, 57346),
    Row(FunctionFindPrevious, 57347),
    Row(FileOpenInLine, 64528),
    Row(FileListDisplay, 57348),
    Row(FileListAssociates, 57348),
    Row(StandardOutputView, 57352),
    Row(ProjectOutputView, 57351),
    Row(CompilerOutputView, 57353),
    Row(CompilerOutputNext, 57354),
    Row(CompilerOutputPrevious, 57355),
    Row(OptionsTools, 52246),
    Row(OptionsMacros, 52247),
    Row(ProjectSetup, 52248),
    Row(CompilerSetup, 52249),
    Row(OptionsFont, 52250),
    Row(OptionsColors, 52251),
    Row(OptionsEditor, 52252),
    Row(OptionsFilters, 52253),
    Row(OptionsSpelling, 52254),
    Row(OptionsKeyboard, 52255),
    Row(OptionsElectric, 52256),
    Row(OptionsExtension, 52257),
    Row(MacroExecuteScript, 59406),
    Row(MacroLoad, 59393),
    Row(MacroSave, 59394),
    Row(MacroRecordToggle, 59395),
    Row(MacroPlay, 59396),
    Row(MacroRepeat, 59397),
    Row(MacroExecute1, MacroExecute15, 59398),
    Row(ToolsCommand, 56321),
    Row(ToolsShell, 56322),
    Row(ToolsExecute1, ToolsExecute15, 56323),
    Row(ProjectOpen, 56324),
    Row(ProjectClose, 56325),
    Row(ProjectMake, 56326),
    Row(CompilerCompile, 56327),
    Row(SpellingDocument, 53283),
    Row(SpellingWordCurrent, 53284),
    Row(WindowArrange, 61445),
    Row(WindowCascade, 61441),
    Row(WindowTile, 61442),
    Row(WindowTileVertical, 61443),
    Row(WindowTileHorizontal, 61444),
    Row(WindowCloseAll, 61446),
    Row(WindowNext, 61447),
    Row(WindowPrevious, 61448),
    {FirstWindowMenuId, FirstWindowMenuId + 9, 61449},
    Row(HelpUsing, UsingHelpContext),
    Row(HelpIndex, 50177),
    Row(HelpKeys, KeyboardHelpContext),
    Row(HelpQuickSetup, 54276),
    Row(HelpQuickSearch, 54278),
    Row(HelpQuickHelp, 54277),
    Row(HelpAbout, 54279),
    Row(MarkCaseLower, 64526),
    Row(MarkCaseUpper, 64525),
    Row(MarkCaseTranspose, 64527),
};

} // namespace

std::span<const MenuHelpRow> MenuHelpTable()
{
    // The rows have static storage, so the span stays valid for the whole run.
    return Rows;
}

std::optional<int> MenuHelpContext(int menuId)
{
    // Both ends count: the row of FileReload1 to FileReload9 answers for the first and the ninth
    // alike.
    const auto* row = std::ranges::find_if(
        Rows, [=](const MenuHelpRow& r) { return r.firstId <= menuId && menuId <= r.lastId; });
    // An id in no range, such as a gap between families, gives nullopt, which the caller has to
    // handle.
    return row != std::end(Rows) ? std::optional{row->context} : std::nullopt;
}

} // namespace jarv
