/*
 * Gives the one-line description of a menu item from its menu id. MenuHint first sorts out the two
 * open-ended groups of ids, associated files and windows, which have one fixed text each. What
 * remains is looked up in a table of commands, where a row can stand for a whole family of
 * consecutive ids. The texts are string literals, so the views handed out stay valid for the whole
 * run.
 */
#include "resources/MenuHints.h"

#include "resources/Menus.h"

namespace jarv {
namespace {

// One text for a command, or for a numbered family of commands that starts with it.
struct Hint {
    // The first member when the row stands for a family; the others are reached by counting up
    // from its menu id.
    CommandId command;
    // Shared by the whole family, so it has to fit each member: "Run this tool" names no
    // particular one.
    std::string_view text;
    // How many consecutive menu ids the row covers, the first included. The default of 1 fits a
    // single command. A family of 9 covers offsets 0 to 8, so a value too small leaves the last
    // members without a hint, and one too large claims ids that follow the family.
    int familySize = 1;
};

// Covers the same commands as the rows in MenuHelp.cpp, though in another order, so a new menu
// command needs an entry in both. The family sizes 9 and 15 here correspond to the ranges there
// that end in FileReload9, MacroExecute15 and ToolsExecute15; a family that grows must be changed
// in both places.
constexpr Hint Hints[] = {
    {CommandId::FileNew, "Create a new document"},
    {CommandId::FileOpen, "Open an existing document"},
    {CommandId::FileClose, "Close the current document"},
    {CommandId::FileSave, "Save the current document"},
    {CommandId::FileSaveAs, "Save the current document under a new name"},
    {CommandId::FileSaveAll, "Save all the current documents"},
    {CommandId::FilePrintSetup, "Select the printer and its settings"},
    {CommandId::FilePrint, "Print the current document"},
    {CommandId::FileReload1, "Open this recently used file", 9},
    {CommandId::FileExit, "Close all the documents and leave Jarv"},

    {CommandId::Undo, "Undo the last action"},
    {CommandId::Redo, "Redo the last action that was undone"},
    {CommandId::MarkCutEx, "Cut the current line or the marked area to clipboard"},
    {CommandId::MarkCopyEx, "Copy the current line or the marked area to clipboard"},
    {CommandId::MarkPasteEx, "Paste the text contents of the clipboard into the document"},
    {CommandId::MarkDelete, "Delete the marked area"},
    {CommandId::MarkSelectAll, "Mark the whole document"},
    {CommandId::MarkCaseUpper, "Change the marked area to upper case"},
    {CommandId::MarkCaseLower, "Change the marked area to lower case"},
    {CommandId::MarkCaseTranspose, "Swap upper and lower case in the marked area"},
    {CommandId::SearchWordCurrent, "Find a particular text pattern"},
    {CommandId::ReplaceWordCurrent, "Find and replace a particular text pattern"},
    {CommandId::SearchNext, "Find the next occurrence of the text pattern"},
    {CommandId::SearchPrevious, "Find the previous occurrence of the text pattern"},
    {CommandId::BraceMatch, "Move the cursor to the brace that matches the current one"},
    {CommandId::LineGoto, "Move the cursor to a particular line"},
    {CommandId::BookMarkGoto, "Move the cursor to a particular bookmark"},
    {CommandId::LineWrapToggle, "Turn automatic line wrapping on or off"},

    {CommandId::ToolBarViewToggle, "Show or hide the tool bar"},
    {CommandId::StatusBarViewToggle, "Show or hide the status bar"},
    {CommandId::FunctionFindAll, "List the functions of the current document"},
    {CommandId::FunctionFindNext, "Move the cursor to the next function"},
    {CommandId::FunctionFindPrevious, "Move the cursor to the previous function"},
    {CommandId::FileOpenInLine, "Open the file that is named in the current line"},
    {CommandId::FileListDisplay, "List the currently loaded documents"},
    {CommandId::FileListAssociates,
     "List the files that differ from the current one only in their extension"},
    {CommandId::StandardOutputView, "Display the standard output message window"},
    {CommandId::ProjectOutputView, "Display the project output message window"},
    {CommandId::CompilerOutputView, "Display the compiler output message window"},
    {CommandId::CompilerOutputNext, "Move the cursor to the next compiler error or warning message"},
    {CommandId::CompilerOutputPrevious, "Move the cursor to the previous compiler error or warning message"},

    {CommandId::OptionsTools, "Add, change or remove the programs of the Tools menu"},
    {CommandId::OptionsMacros, "Add, change or remove the macros of the Macros menu"},
    {CommandId::ProjectSetup, "Set up how projects are made"},
    {CommandId::CompilerSetup, "Set up how documents are compiled"},
    {CommandId::OptionsFont, "Select the font in which documents are displayed"},
    {CommandId::OptionsColors, "Select the colors in which documents are displayed"},
    {CommandId::OptionsEditor, "Change the general settings of the editor"},
    {CommandId::OptionsFilters, "Change the file types that the Open and Save As dialogs offer"},
    {CommandId::OptionsSpelling, "Select the dictionary and the settings of the spelling checker"},
    {CommandId::OptionsKeyboard, "Select, create or change a keymap"},
    {CommandId::OptionsElectric, "Add, change or remove keyword templates"},
    {CommandId::OptionsExtension, "Change the keywords and the syntax of a file extension"},

    {CommandId::MacroExecuteScript, "Select a macro script and run it"},
    {CommandId::MacroLoad, "Load a keyboard macro from a file"},
    {CommandId::MacroSave, "Save the keyboard macro to a file"},
    {CommandId::MacroRecordToggle, "Start or stop recording a keyboard macro"},
    {CommandId::MacroPlay, "Play back the keyboard macro"},
    {CommandId::MacroRepeat, "Play back the keyboard macro a number of times"},
    {CommandId::MacroExecute1, "Run this macro", 15},

    {CommandId::ToolsCommand, "Enter a command line and run it"},
    {CommandId::ToolsShell, "Open a command shell"},
    {CommandId::ToolsExecute1, "Run this tool", 15},

    {CommandId::CompilerCompile, "Compile the current document"},
    {CommandId::ProjectOpen, "Open a project file"},
    {CommandId::ProjectClose, "Close the current project file"},
    {CommandId::ProjectMake, "Make the current project file"},
    {CommandId::SpellingDocument, "Spell check the currently active document"},
    {CommandId::SpellingWordCurrent, "Spell check the current word"},

    {CommandId::WindowCascade, "Arrange the windows so that they overlap"},
    {CommandId::WindowTile, "Arrange the windows so that they do not overlap"},
    {CommandId::WindowTileVertical, "Tile the windows vertically"},
    {CommandId::WindowTileHorizontal, "Tile the windows horizontally"},
    {CommandId::WindowArrange, "Line up the minimized windows"},
    {CommandId::WindowCloseAll, "Close all the currently loaded documents"},
    {CommandId::WindowNext, "Switch to the next window"},
    {CommandId::WindowPrevious, "Switch to the previous window"},

    {CommandId::HelpUsing, "Display help on how to use the help"},
    {CommandId::HelpKeys, "Display help on the keys used by this program"},
    {CommandId::HelpIndex, "Display the index of the help topics"},
    {CommandId::HelpQuickSetup, "Select the help files that Quick Help searches"},
    {CommandId::HelpQuickHelp, "Provide Quick Help on the current word or the highlighted text"},
    {CommandId::HelpQuickSearch, "Enter a keyword and search the Quick Help files for it"},
    {CommandId::HelpAbout, "Display the version of this program"},
};

} // namespace

// Takes a menu id, not a CommandId; the commands in the table are converted with MenuId for the
// comparison. The tests run from the open-ended groups to the table, so a command is found only if
// its menu id lies below both FirstAssociateMenuId and FirstWindowMenuId.
std::string_view MenuHint(int id)
{
    // Has to come before the window test. That one has no upper limit either, so with associate
    // ids above the window ids it would claim these items as windows.
    if (id >= FirstAssociateMenuId)
        return "Open this associated file";
    // Takes each id from here up to the associated files, while the matching row in MenuHelp.cpp
    // stops after ten.
    if (id >= FirstWindowMenuId)
        return "Switch to this window";
    // A linear search in which the first matching row wins, so the order of rows matters only if
    // two families overlap.
    for (const Hint& hint : Hints) {
        // The lower end counts and the upper end does not. For FileReload1 with a size of 9, the
        // ids from its own to its own plus 8 match, and plus 9 is already outside.
        if (id >= MenuId(hint.command) && id < MenuId(hint.command) + hint.familySize)
            return hint.text;
    }
    // An id without a row gets an empty text, not an error.
    return {};
}

} // namespace jarv
