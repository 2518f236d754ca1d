#pragma once

namespace jarv {

class CommandContext;
class CommandTable;

/// The handler of the commands that have a name and a number, but no work yet.
bool NotYetImplemented(CommandContext& context);

/// The commands that only sound, say or repaint something.
void BindSignalCommands(CommandTable& table);

} // namespace jarv
