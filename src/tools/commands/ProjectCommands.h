/*
 * Declares the function that binds project commands to their manager and windows.
 */
#pragma once

namespace jarv {

class CommandTable;
class OutputWindows;
class ProjectManager;

void BindProjectCommands(CommandTable& table, ProjectManager& project, OutputWindows& windows);

} // namespace jarv
