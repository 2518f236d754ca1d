/*
 * Declares how the command that runs scripts gets into the table.
 */
#pragma once

#include "macro/run/ScriptServices.h"

namespace jarv {

class CommandTable;

/// `MacroExecuteScript`.
void BindScriptCommands(CommandTable& table, const ScriptServices& editor);

} // namespace jarv
