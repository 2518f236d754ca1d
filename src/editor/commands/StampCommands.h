#pragma once

namespace jarv {

class CommandTable;

/// Typing the date, the time, and facts about the document's file.
void BindStampCommands(CommandTable& table);

} // namespace jarv
