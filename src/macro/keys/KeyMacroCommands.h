#pragma once

namespace jarv {

class CommandTable;
class KeyMacro;

/// Recording, playing, loading and saving the keyboard macro.
void BindKeyMacroCommands(CommandTable& table, KeyMacro& macro);

} // namespace jarv
