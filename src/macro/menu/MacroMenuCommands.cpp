/*
 * Connects the numbered menu commands to loading and playing a macro file, and the options command
 * to the dialog; the table keeps references to the menu and the macro, so both must outlive it.
 */
#include "macro/menu/MacroMenuCommands.h"

#include "editor/CommandContext.h"
#include "editor/CommandTable.h"
#include "macro/keys/KeyMacro.h"
#include "macro/menu/MacroMenu.h"
#include "text/services/StatusReporter.h"

namespace jarv {
namespace {

bool MacroExecute(CommandContext& context, const std::optional<std::string>& file, KeyMacro& macro)
{
    if (!file)
        Report(Text::InternalError, ReportKind::HeldError, "jfwmac01", "203");
    // The order matters: playing starts only after the file has been loaded, and a missing entry
    // or a failed load makes the command return false.
    return file && macro.LoadFile(*file) && context.RunHandler(CommandId::MacroPlay);
}

} // namespace

void BindMacroMenuCommands(CommandTable& table, MacroMenu& menu, KeyMacro& macro)
{
    table.BindNumbered(CommandId::MacroExecute1, MaxMacroMenuEntries,
                       [&menu, &macro](CommandContext& context, int n) {
                           return MacroExecute(context, menu.MacroFile(n), macro);
                       });
    table.Bind(CommandId::OptionsMacros, [&menu](CommandContext&) {
        menu.ShowMacroOptions();
        return true;
    });
}

} // namespace jarv
