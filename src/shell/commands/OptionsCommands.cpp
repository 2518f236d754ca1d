/*
 * Runs the four options dialogs and carries accepted changes over to the open windows, the status
 * panel and the filters. Font, editor and filter settings live in the global options object, which
 * the dialogs change and the functions here then apply.
 */
#include "editor/view/MdiChildWindow.h"
#include "shell/commands/Commands.h"
#include "shell/dialogs/EditorOptionsDialog.h"
#include "shell/dialogs/FilterOptionsDialog.h"
#include "shell/dialogs/KeyboardOptionsDialog.h"
#include "shell/frame/MainFrame.h"
#include "shell/frame/Managers.h"

namespace jarv {
namespace {

/// Also brings the margin and the tab stops up to date.
void ApplyFont(MainFrame& frame)
{
    for (MdiChildWindow* window : frame.ChildWindows())
        window->ApplyFont();
}

void ChooseEditorFont(MainFrame& frame)
{
    const std::optional<FontDescription> chosen = RunFontDialog(frame, TheOptions->FontDetails());
    // After a cancel the current details are set again and the windows are left alone.
    TheOptions->SetFontDetails(chosen.value_or(TheOptions->FontDetails()));
    if (chosen)
        ApplyFont(frame);
}

void RunEditorOptions(MainFrame& frame)
{
    if (!EditorOptionsDialog(frame, *TheOptions).RunModal())
        return;
    // A failed save is only reported: the new options still take effect below for this session.
    if (!TheOptions->Save())
        Report(Text::UpdateFailed, ReportKind::Error, TheIniFile->Path());
    ApplyFont(frame);
    if (TheOptions->DisplayMode == ShowMode::Normal)
        frame.Arrange(KitMdiFrame::Arrangement::Cascade);
    frame.GetStatusPanel().ShowWrap(TheOptions->LineWrap);
}

void RunFilterOptions(MainFrame& frame)
{
    if (FilterOptionsDialog(frame, *TheOptions, frame.GetClipboard()).RunModal())
        frame.GetManagers().ApplyFilters();
}

void RunKeyboardOptions(MainFrame& frame)
{
    KeyboardOptionsDialog(frame, frame.Context()).RunModal();
}

} // namespace

void BindOptionsCommands(CommandTable& table, MainFrame& frame)
{
    // The function pointer is captured by value because it is a parameter of this lambda and gone
    // when the handler runs. The handler returns true even if the dialog was cancelled.
    const auto bind = [&](CommandId id, void (*run)(MainFrame&)) {
        table.Bind(id, [&frame, run](CommandContext&) {
            run(frame);
            return true;
        });
    };
    bind(CommandId::OptionsFont, ChooseEditorFont);
    bind(CommandId::OptionsEditor, RunEditorOptions);
    bind(CommandId::OptionsFilters, RunFilterOptions);
    bind(CommandId::OptionsKeyboard, RunKeyboardOptions);
}

} // namespace jarv
