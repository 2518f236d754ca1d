/*
 * Binds the commands that switch, arrange, show and close the document windows, and the two that
 * show or hide a bar. Small factories build the handlers, which differ only in an arrangement, a
 * show mode or a bar. Handlers capture the frame, the bars and their options by reference, so
 * these must outlive the command table.
 */
#include "editor/view/MdiChildWindow.h"
#include "shell/commands/Commands.h"
#include "shell/frame/MainFrame.h"
#include "shell/frame/Managers.h"

namespace jarv {
namespace {

/// These commands leave each view scrolled as it is.
CommandHandler WithoutRefresh(std::function<void()> action)
{
    // The action is copied into the handler, as the parameter ends with this call.
    return [action](CommandContext& context) {
        action();
        context.SuppressRefresh();
        return true;
    };
}

CommandHandler Arranging(MainFrame& frame, KitMdiFrame::Arrangement arrangement)
{
    return WithoutRefresh([&frame, arrangement] { frame.Arrange(arrangement); });
}

CommandHandler ShowingAll(MainFrame& frame, ShowMode mode)
{
    return [&frame, mode](CommandContext& context) {
        // The active window is looked up when the command runs, not when it is bound. Without one
        // the command returns false and changes nothing.
        MdiChildWindow* active = frame.ActiveWindow();
        if (!active)
            return false;
        for (MdiChildWindow* window : frame.ChildWindows()) {
            if (window != active)
                window->Show(mode);
        }
        // Shown after the others, so that no other window's change of state follows its own.
        active->Show(mode);
        context.SuppressRefresh();
        return true;
    };
}

// Keeps the option and the bar in step: the switch reads its state from the option, and a change
// writes the option before it shows or hides the bar.
void BindBar(CommandTable& table, CommandId set, KitWindow& bar, bool& option)
{
    table.BindSwitch(
        set, [&option](CommandContext&) { return option; },
        [&bar, &option](CommandContext& context, bool shown) {
            option = shown;
            bar.SetVisible(shown);
            context.SuppressRefresh();
            return true;
        });
}

} // namespace

void BindWindowCommands(CommandTable& table, MainFrame& frame)
{
    using enum KitMdiFrame::Arrangement;
    table.Bind(CommandId::WindowNext, WithoutRefresh([&frame] { frame.ActivateNext(); }));
    table.Bind(CommandId::WindowPrevious, WithoutRefresh([&frame] { frame.ActivatePrevious(); }));
    table.Bind(CommandId::WindowTile, Arranging(frame, Stacked));
    table.Bind(CommandId::WindowTileHorizontal, Arranging(frame, Stacked));
    table.Bind(CommandId::WindowTileVertical, Arranging(frame, SideBySide));
    table.Bind(CommandId::WindowCascade, Arranging(frame, Cascade));
    table.Bind(CommandId::WindowArrange, Arranging(frame, Icons));
    table.Bind(CommandId::WindowRestoreAll, ShowingAll(frame, ShowMode::Restore));
    table.Bind(CommandId::WindowMinimizeAll, ShowingAll(frame, ShowMode::Minimized));
    table.Bind(CommandId::WindowMaximizeAll, ShowingAll(frame, ShowMode::Maximized));
    // Bound without the refresh wrapper, because the result of closing decides what the command
    // returns.
    table.Bind(CommandId::WindowCloseAll,
               [&frame](CommandContext&) { return frame.CloseAllWindows(MainFrame::Remember::Not); });

    Managers& managers = frame.GetManagers();
    BindBar(table, CommandId::ToolBarViewSet, managers.toolBar, managers.options.ToolBar);
    BindBar(table, CommandId::StatusBarViewSet, managers.statusPanel, managers.options.StatusBar);
}

} // namespace jarv
