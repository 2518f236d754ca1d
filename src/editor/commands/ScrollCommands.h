#pragma once

#include "text/store/Position.h"

namespace jarv {

class CommandTable;
class EditorPane;

void BindScrollCommands(CommandTable& table);

/// Centres a line in the pane, and scrolls sideways as far as a span of `length` columns on it needs.
void ScrollCursorIntoView(EditorPane& pane, Position start, int length);

} // namespace jarv
