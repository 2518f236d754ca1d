/*
 * Builds the managers in the order in which the struct declares them, connects them and puts the
 * stored options on show. The two file dialogs are still empty afterwards; the frame has to make
 * them before it calls ApplyFilters.
 */
#include "shell/frame/Managers.h"

#include "resources/Menus.h"
#include "shell/frame/MainFrame.h"

namespace jarv {

// toolBar and toolVariables are given callbacks because commandContext and projectManager are
// built after them. Neither callback may run before its target exists.
Managers::Managers(MainFrame& frame, const std::string& programFile)
    : options(programFile),
      statusPanel(frame, options.Clock24Hour),
      toolBar(frame, statusPanel, [this](CommandId id) { commandContext.ExecuteCommand(id); }),
      printer(frame),
      recentFiles(frame.Menu(MenuName::File)),
      macroMenu(frame),
      commandContext(frame, frame.Commands()),
      outputWindows(frame),
      toolVariables(frame, [this] { return projectManager.CurrentProject(); }),
      toolManager(frame, outputWindows, toolVariables),
      compilerManager(outputWindows, toolVariables),
      projectManager(outputWindows, toolVariables)
{
    // The tools have joined the menus since the keymap was loaded.
    commandContext.UpdateMenuHints();
    toolBar.SetVisible(options.ToolBar);
    statusPanel.SetVisible(options.StatusBar);
    statusPanel.ShowWrap(options.LineWrap);
    statusPanel.ShowInsertMode(options.InsertMode);
}

void Managers::ApplyFilters()
{
    openDialog->SetFilters(DefaultFileFilters, options.FilterString(), options.UseDefaults);
    saveAsDialog->SetFilters(DefaultFileFilters, options.FilterString(), options.UseDefaults);
}

} // namespace jarv
