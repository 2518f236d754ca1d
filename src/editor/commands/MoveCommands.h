#pragma once

namespace jarv {

class CommandTable;

void BindMoveCommands(CommandTable& table);

} // namespace jarv
