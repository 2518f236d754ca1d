#pragma once

#include "editor/keys/KeyBindingMap.h"

#include <optional>
#include <string>
#include <string_view>

namespace jarv {

/// A keymap as text, for editing outside Jarv: the flags, the number of tables, and for each table a line
/// with its prefix and its length, then a line for each binding, sorted by command.
std::string ExportKeymapText(const KeyBindingMap& keymap);

/// Nothing when the text is malformed or cut short. A key with an unknown command is left unbound.
std::optional<KeyBindingMap> ImportKeymapText(std::string_view text);

} // namespace jarv
