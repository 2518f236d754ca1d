/*
 * Keeps the user's macro entries as items of the Macros menu, where the position in the list
 * decides the command: entry 0 gets MacroExecute1, entry 2 gets MacroExecute3. The entries are
 * read before the first rebuild, and after an edit they are saved, put in the menu and followed by
 * new hints.
 */
#include "macro/menu/MacroMenu.h"

#include "editor/CommandContext.h"
#include "editor/EditorFrame.h"
#include "kit/ui/KitMdi.h"
#include "macro/menu/MacroOptionsDialog.h"
#include "resources/Menus.h"

#include <utility>

namespace jarv {
namespace {

bool IsEntryItem(const MenuItem& item)
{
    // Relies on the fifteen command numbers being consecutive.
    return item.id >= MenuId(CommandId::MacroExecute1) && item.id <= MenuId(CommandId::MacroExecute15);
}

} // namespace

MacroMenu::MacroMenu(EditorFrame& frame) : frame_(frame), entries_(ReadMacroMenuFile())
{
    RebuildMenu();
}

std::optional<std::string> MacroMenu::MacroFile(int index) const
{
    if (index >= std::ssize(entries_))
        return std::nullopt;
    return entries_[static_cast<std::size_t>(index)].macroFile;
}

void MacroMenu::ShowMacroOptions()
{
    MacroOptionsDialog dialog(frame_.Window(), entries_);
    dialog.RunModal();
    if (!dialog.Changed())
        return;
    WriteMacroMenuFile(entries_);
    RebuildMenu();
    frame_.Context().UpdateMenuHints();
}

void MacroMenu::RebuildMenu()
{
    KitMenu& menu = frame_.Menu(MenuName::Macros);
    std::vector<MenuItem> items = menu.Items();
    std::erase_if(items, IsEntryItem);
    // The separator has no entry id, so the erase above leaves it in place; the flag keeps later
    // rebuilds from adding a second one.
    if (!entries_.empty() && !std::exchange(hasSeparator_, true))
        items.emplace_back();

    for (int index = 0; const MacroMenuEntry& entry : entries_)
        items.push_back({MenuId(NthCommand(CommandId::MacroExecute1, index++)), entry.menuText});
    menu.SetItems(items);
}

} // namespace jarv
