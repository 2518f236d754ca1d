#pragma once

namespace jarv {

class CommandTable;

/// Starting, ending and removing marks, and moving the cursor to them.
void BindMarkingCommands(CommandTable& table);

} // namespace jarv
