#pragma once

namespace jarv {

class CommandTable;

/// The clipboard, and all that is done with marked text.
void BindBlockCommands(CommandTable& table);

} // namespace jarv
