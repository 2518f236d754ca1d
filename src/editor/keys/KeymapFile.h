#pragma once

#include "editor/keys/KeyBindingMap.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

// Keymaps are kept in the configuration directory, each in a ".BND" file of its name. Names ignore case, and
// end at their first dot.

/// Whether a keymap can be saved under that name.
bool IsValidKeymapName(std::string_view name);

/// Empty for a name that would lead out of the directory.
std::string KeymapFilePath(std::string_view name);

/// The names of the keymap files, sorted, each with a capital: "Mine".
std::vector<std::string> KeymapNames();

// These report their failures.
std::optional<KeyBindingMap> LoadKeymapFile(std::string_view name);
[[nodiscard]] bool SaveKeymapFile(const KeyBindingMap& keymap, std::string_view name);

} // namespace jarv
