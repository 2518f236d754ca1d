#pragma once

namespace jarv {

class CommandTable;

/// Deleting, copying, changing and wrapping the current line.
void BindLineCommands(CommandTable& table);

} // namespace jarv
