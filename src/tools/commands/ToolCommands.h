/*
 * Declares the function that binds tool commands to their manager and windows.
 */
#pragma once

namespace jarv {

class CommandTable;
class OutputWindows;
class ToolManager;

void BindToolCommands(CommandTable& table, ToolManager& tools, OutputWindows& windows);

} // namespace jarv
