#pragma once

namespace jarv {

class CommandTable;

/// Undo, Redo and UndoFlush.
void BindUndoCommands(CommandTable& table);

} // namespace jarv
