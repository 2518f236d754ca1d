#pragma once

namespace jarv {

class CommandTable;

/// The two commands that ask where to go: `LineGoto` and `BookMarkGoto`.
void BindGotoCommands(CommandTable& table);

} // namespace jarv
