#pragma once

namespace jarv {

class CommandTable;

/// Deleting, copying and changing the word at the cursor.
void BindWordCommands(CommandTable& table);

} // namespace jarv
