#pragma once

#include "kit/ui/KitMenu.h"
#include "resources/CommandId.h"

#include <string_view>
#include <vector>

namespace jarv {

/// The popups of the menu bar, from left to right.
enum class MenuName { File, Edit, View, Options, Macros, Tools, Compiler, Project, Spelling, Window, Help };

struct MenuResource {
    MenuName name;
    std::string_view title;
    std::vector<MenuItem> items;
};

/// The menu bar before recent files, macros, tools and windows are added to it.
const std::vector<MenuResource>& MenuBarResource();

/// The menu of the right mouse button in a document.
const std::vector<MenuItem>& PaneMenuResource();

/// The id of a command's menu item.
constexpr int MenuId(CommandId command)
{
    return static_cast<int>(command);
}

/// The Window menu lists the open windows from this id on.
inline constexpr int FirstWindowMenuId = 1500;
/// The association list numbers its files from this id on.
inline constexpr int FirstAssociateMenuId = 2666;

} // namespace jarv
