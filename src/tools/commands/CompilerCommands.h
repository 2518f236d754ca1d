/*
 * Declares the function that binds commands to a compiler manager and output windows.
 */
#pragma once

namespace jarv {

class CommandTable;
class CompilerManager;
class OutputWindows;

void BindCompilerCommands(CommandTable& table, CompilerManager& compiler, OutputWindows& windows);

} // namespace jarv
