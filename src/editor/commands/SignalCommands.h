#pragma once

namespace jarv {

class CommandTable;

/// The commands that only sound, say or repaint something.
void BindSignalCommands(CommandTable& table);

} // namespace jarv
