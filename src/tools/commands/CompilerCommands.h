#pragma once

namespace jarv {

class CommandTable;
class CompilerManager;

void BindCompilerCommands(CommandTable& table, CompilerManager& compiler);

} // namespace jarv
