#pragma once

#include "controls/FileDialog.h"
#include "controls/bars/MainToolBar.h"
#include "controls/bars/StatusPanel.h"
#include "editor/CommandContext.h"
#include "editor/search/SearchCommands.h"
#include "editor/search/SearchEngine.h"
#include "language/help/QuickHelp.h"
#include "language/spelling/SpellChecker.h"
#include "language/syntax/ColourTable.h"
#include "language/templates/TemplateManager.h"
#include "macro/keys/KeyMacro.h"
#include "macro/menu/MacroMenu.h"
#include "shell/desktop/DdeServer.h"
#include "shell/frame/RecentFiles.h"
#include "shell/print/Printer.h"
#include "text/services/Options.h"
#include "text/store/Clipboard.h"
#include "tools/ToolManager.h"
#include "tools/ToolVariables.h"
#include "tools/compile/CompilerManager.h"
#include "tools/compile/ProjectManager.h"
#include "tools/output/OutputWindows.h"

#include <optional>

namespace jarv {

class MainFrame;

/// Everything that the main frame owns. Each member may use those above it; the options are the first to be
/// made and the last to go, so that they write the INI file after everyone else has had a say.
struct Managers {
    Managers(MainFrame& frame, const std::string& programFile);

    /// Gives the Open and Save As dialogs the filters of the options.
    void ApplyFilters();

    Options options;
    std::optional<DdeServer> ddeServer;
    StatusPanel statusPanel;
    MainToolBar toolBar;
    Printer printer;
    RecentFiles recentFiles;
    Clipboard clipboard;
    ColourTable colourTable;
    TemplateManager templateManager;
    MacroMenu macroMenu;
    CommandContext commandContext;
    KeyMacro keyMacro{commandContext};
    SearchEngine searchEngine;
    SearchDialogs searchDialogs;
    SpellChecker spellChecker;
    QuickHelp quickHelp;
    OutputWindows outputWindows;
    ToolVariables toolVariables;
    ToolManager toolManager;
    CompilerManager compilerManager;
    ProjectManager projectManager;
    std::optional<OpenFileDialog> openDialog;
    std::optional<SaveAsFileDialog> saveAsDialog;
};

} // namespace jarv
