#pragma once

#include <optional>
#include <span>

namespace jarv {

/// The topic of the help file that explains a run of menu items.
struct MenuHelpRow {
    int firstId;
    int lastId;
    int context;
};

std::span<const MenuHelpRow> MenuHelpTable();

std::optional<int> MenuHelpContext(int menuId);

inline constexpr int UsingHelpContext = 54273;
inline constexpr int KeyboardHelpContext = 54274;

} // namespace jarv
