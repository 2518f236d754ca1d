#pragma once

namespace jarv {

class CommandTable;
class OutputWindows;

/// The commands that find functions, and the file named in a line.
void BindFinderCommands(CommandTable& table, OutputWindows& windows);

} // namespace jarv
