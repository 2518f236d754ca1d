#pragma once

#include "kit/ui/KitMenu.h"

#include <vector>

namespace jarv {

class CommandTable;
class EditorFrame;

/// The popup lists of open documents and of associated files.
void BindListCommands(CommandTable& table);

/// An item for each MDI child, numbered from `FirstWindowMenuId`, the active one checked.
std::vector<MenuItem> WindowListItems(const EditorFrame& frame);

/// False when the id is none of `WindowListItems`.
bool ActivateListedWindow(EditorFrame& frame, int id);

} // namespace jarv
