#pragma once

#include "kit/ui/Keyboard.h"
#include "resources/CommandId.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace jarv {

class KitWindow;

struct TypedCharacter {
    char character;
    Modifiers modifiers;
};

using KeyMacroEvent = std::variant<TypedCharacter, CommandId>;
using KeyMacroEvents = std::vector<KeyMacroEvent>;

/// Nothing after a failure, which is reported. A file from a later Jarv has no events.
std::optional<KeyMacroEvents> ReadKeyMacroFile(const std::string& path);
/// A failure is reported.
bool WriteKeyMacroFile(const std::string& path, const KeyMacroEvents& events);

/// These ask the user for a file, starting in the macros directory. The purpose ends the hint on the status
/// line.
std::optional<std::string> ChooseKeyMacroFile(KitWindow& owner, std::string_view purpose);
std::optional<std::string> ChooseNewKeyMacroFile(KitWindow& owner);

} // namespace jarv
