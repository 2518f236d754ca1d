#pragma once

namespace jarv {

class CommandTable;
class KeyMacro;
class MacroMenu;

/// `MacroExecute1` to `MacroExecute15`, and `OptionsMacros`.
void BindMacroMenuCommands(CommandTable& table, MacroMenu& menu, KeyMacro& macro);

} // namespace jarv
