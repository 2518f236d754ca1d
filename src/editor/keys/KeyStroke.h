#pragma once

#include "kit/ui/Keyboard.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace jarv {

/// A key and the modifiers held with it.
struct KeyStroke {
    Key key = Key::None;
    Modifiers modifiers = Modifiers::None;

    bool operator==(const KeyStroke&) const = default;
};

inline constexpr KeyStroke NoPrefix{};

struct KeyName {
    Key key;
    std::string_view name;        ///< "VK_ADD"
    std::string_view displayName; ///< "Plus"; empty where it depends on the keyboard's layout.
};

/// The keys that can be bound, in the order in which they are offered.
std::span<const KeyName> KeyNames();

/// As menus show it: "Ctrl+Shift+F1". A stroke with both Ctrl and Alt has no text.
std::optional<std::string> KeyText(KeyStroke stroke);

} // namespace jarv
