#pragma once

#include <string_view>

namespace jarv {

class CommandTable;

void BindFileCommands(CommandTable& table);

/// Tells how a write went: a success on the status line, a failure in a message box.
void ReportWrite(bool written, std::string_view path);

} // namespace jarv
