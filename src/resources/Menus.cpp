/*
 * Holds the menu bar and the right-button menu as constant tables, which are built on the first
 * call and then handed out by reference. Entries go through Item, which turns a CommandId into the
 * item's id with MenuId, so the two menus share ids for the commands they have in common.
 * Separator stands for the dividing lines. Callers get const references to the fixed entries, so a
 * menu that is to grow has to be filled from a copy. The & in a text marks the letter that Windows
 * uses as the item's mnemonic.
 */
#include "resources/Menus.h"

namespace jarv {
namespace {

using enum CommandId;

/// The key hints are not written here: they come from the keymap.
MenuItem Item(CommandId command, const char* text)
{
    // The id is the enumerator's own number, so a chosen item leads back to its command by a cast
    // to CommandId. Renumbering a command changes the id of its item in both menus.
    return {MenuId(command), text};
}

// Default-constructed, so it gets no command and no text from this file. The tables copy it
// wherever a line is wanted, and one object serves both menus.
const MenuItem Separator;

} // namespace

// Builds eleven popups in the order of MenuName, so that the position in the vector equals the
// enumerator's value: File is at 0, Edit at 1 and Help at 10. A new popup needs its enumerator and
// its entry at the same place, or name and position drift apart.
const std::vector<MenuResource>& MenuBarResource()
{
    // A function-local static is filled once, on the first call, and C++ guards that step against
    // concurrent first calls. The titles are views of string literals, which last as long as the
    // program.
    static const std::vector<MenuResource> menus{
        {MenuName::File,
         "&File",
         {
             Item(FileNew, "&New"),
             Item(FileOpen, "&Open..."),
             Item(FileClose, "&Close"),
             Item(FileSave, "&Save"),
             Item(FileSaveAs, "Save &As..."),
             Item(FileSaveAll, "Sav&e All"),
             Separator,
             Item(FilePrintSetup, "P&rint Setup..."),
             Item(FilePrint, "&Print..."),
             Separator,
             Item(FileExit, "E&xit"),
         }},
        {MenuName::Edit,
         "&Edit",
         {
             Item(Undo, "&Undo "),
             Item(Redo, "&Redo "),
             Separator,
             Item(MarkCutEx, "&Cut"),
             Item(MarkCopyEx, "C&opy"),
             Item(MarkPasteEx, "&Paste"),
             Item(MarkDelete, "Cl&ear"),
             Item(MarkSelectAll, "&Select All"),
             Separator,
             Item(SearchWordCurrent, "&Find..."),
             Item(ReplaceWordCurrent, "R&eplace..."),
             Item(SearchNext, "Find &Next"),
             Item(SearchPrevious, "Find Pre&vious"),
             Item(BraceMatch, "Find &Matching Brace"),
             Separator,
             Item(LineGoto, "&Goto Line..."),
             Item(BookMarkGoto, "Goto &Bookmark..."),
             Separator,
             Item(LineWrapToggle, "Line &Warp"),
         }},
        {MenuName::View,
         "&View",
         {
             Item(ToolBarViewToggle, "&Toolbar"),
             Item(StatusBarViewToggle, "&Status Bar"),
             Separator,
             Item(FunctionFindAll, "&Functions List"),
             Item(FunctionFindNext, "&Next Function"),
             Item(FunctionFindPrevious, "&Previous Function"),
             Separator,
             Item(FileOpenInLine, "Open &Include"),
             Item(FileListDisplay, "&Document List"),
             Item(FileListAssociates, "&Association List"),
             Separator,
             Item(StandardOutputView, "Standard &Output"),
             Item(ProjectOutputView, "P&roject Output"),
             Separator,
             Item(CompilerOutputView, "&Compiler Output"),
             Item(CompilerOutputNext, "Ne&xt Error"),
             Item(CompilerOutputPrevious, "Pre&vious Error"),
         }},
        {MenuName::Options,
         "&Options",
         {
             Item(OptionsTools, "&Tools..."),
             Item(OptionsMacros, "&Macros..."),
             Item(ProjectSetup, "&Project..."),
             Item(CompilerSetup, "&Compiler..."),
             Separator,
             Item(OptionsFont, "&Font..."),
             Item(OptionsColors, "C&olors..."),
             Item(OptionsEditor, "&Editor..."),
             Item(OptionsFilters, "F&ilters..."),
             Item(OptionsSpelling, "&Spelling..."),
             Item(OptionsKeyboard, "&Keyboard..."),
             Item(OptionsElectric, "Temp&lates..."),
             Item(OptionsExtension, "E&xtensions..."),
         }},
        {MenuName::Macros,
         "&Macros",
         {
             Item(MacroExecuteScript, "E&xecute Script..."),
             Separator,
             Item(MacroLoad, "&Load..."),
             Item(MacroSave, "&Save..."),
             Separator,
             Item(MacroRecordToggle, "&Record Start/Stop"),
             Item(MacroPlay, "&Playback"),
             Item(MacroRepeat, "R&epeated Playback..."),
         }},
        {MenuName::Tools,
         "&Tools",
         {
             Item(ToolsCommand, "DOS &Command Line..."),
             Item(ToolsShell, "DOS &Shell"),
         }},
        {MenuName::Compiler,
         "&Compiler",
         {
             Item(CompilerCompile, "&Compile"),
         }},
        {MenuName::Project,
         "&Project",
         {
             Item(ProjectOpen, "&Open..."),
             Item(ProjectClose, "&Close"),
             Separator,
             Item(ProjectMake, "&Make"),
         }},
        {MenuName::Spelling,
         "&Spelling",
         {
             Item(SpellingDocument, "&Document"),
             Item(SpellingWordCurrent, "&Current word"),
         }},
        {MenuName::Window,
         "&Window",
         {
             Item(WindowCascade, "&Cascade"),
             Item(WindowTile, "&Tile"),
             Item(WindowTileVertical, "Tile &Vertical"),
             Item(WindowTileHorizontal, "Tile &Horizontal"),
             Item(WindowArrange, "Arrange &Icons"),
             Separator,
             Item(WindowCloseAll, "Close &All"),
             Separator,
             Item(WindowNext, "&Next Window"),
             Item(WindowPrevious, "&Previous Window"),
         }},
        {MenuName::Help,
         "&Help",
         {
             Item(HelpUsing, "&Using Help"),
             Item(HelpKeys, "Help on &Keys"),
             Item(HelpIndex, "Help &Index"),
             Separator,
             Item(HelpQuickSetup, "Quick &Configuration..."),
             Item(HelpQuickHelp, "Quick &Help"),
             Item(HelpQuickSearch, "Quick &Search..."),
             Separator,
             Item(HelpAbout, "&About Jarv..."),
         }},
    };
    // Each call returns the same vector, and the reference stays valid until static objects are
    // destroyed at program exit.
    return menus;
}

// Works like MenuBarResource, but gives one flat list without a title or name. Cut, Copy, Paste,
// Clear and the three file entries repeat the ids and texts of the Edit and View menus, so a
// change of wording there has to be made here too. The three case commands are in this menu and
// not in the menu bar.
const std::vector<MenuItem>& PaneMenuResource()
{
    // Separators count as items of the list: MarkCutEx is at index 0, the first separator at 4 and
    // MarkCaseUpper at 5.
    static const std::vector<MenuItem> items{
        Item(MarkCutEx, "&Cut"),
        Item(MarkCopyEx, "C&opy"),
        Item(MarkPasteEx, "&Paste"),
        Item(MarkDelete, "Cl&ear"),
        Separator,
        Item(MarkCaseUpper, "&Upper Case"),
        Item(MarkCaseLower, "&Lower Case"),
        Item(MarkCaseTranspose, "&Toggle Case"),
        Separator,
        Item(FileOpenInLine, "Open &Include"),
        Item(FileListDisplay, "&Document List"),
        Item(FileListAssociates, "&Association List"),
    };
    return items;
}

} // namespace jarv
