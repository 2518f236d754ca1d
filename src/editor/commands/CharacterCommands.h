#pragma once

namespace jarv {

class CommandTable;

/// Characters, tabs and blanks, the typing mode, and the tests of the cursor's place.
void BindCharacterCommands(CommandTable& table);

} // namespace jarv
