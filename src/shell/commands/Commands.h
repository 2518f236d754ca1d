#pragma once

namespace jarv {

class CommandTable;
class MainFrame;

/// Fills the one table with the handlers of every floor.
void BindAllCommands(CommandTable& table, MainFrame& frame);

// The families that work on the frame itself.

void BindWindowCommands(CommandTable& table, MainFrame& frame);
void BindOptionsCommands(CommandTable& table, MainFrame& frame);
void BindHelpCommands(CommandTable& table, MainFrame& frame);

} // namespace jarv
