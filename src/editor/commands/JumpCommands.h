#pragma once

namespace jarv {

class CommandTable;
class Document;

/// Says on the status line where the cursor is now, or why it stays.
bool GotoBookmark(Document& document, int number);

/// Matching braces and the numbered bookmarks.
void BindJumpCommands(CommandTable& table);

} // namespace jarv
