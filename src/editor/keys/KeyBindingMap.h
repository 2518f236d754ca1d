#pragma once

#include "editor/keys/KeyStroke.h"
#include "editor/keys/PrefixKeyTable.h"
#include "resources/CommandId.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

class KitMenu;

struct KeyBinding {
    KeyStroke stroke;
    CommandId command = CommandId::None;

    bool operator==(const KeyBinding&) const = default;
};

/// The bindings that apply right after one prefix key.
struct KeymapTable {
    KeyStroke prefix;
    std::vector<KeyBinding> bindings;

    bool operator==(const KeymapTable&) const = default;
};

struct KeymapFlags {
    bool allowCuaMarking = true; ///< Shift with a cursor key marks text.
    bool keyPressRemovesMark = true;
    bool cutCopyRemovesMark = true;

    bool operator==(const KeymapFlags&) const = default;
};

std::span<const KeyBinding> DefaultKeyBindings();

/// A keymap: which key runs which command, and the prefix key that is waiting for its second key.
class KeyBindingMap {
public:
    static constexpr std::size_t MaxTables = 28;
    static constexpr std::size_t MaxBindings = 500; ///< In each table.

    /// Binds nothing.
    KeyBindingMap() = default;
    static KeyBindingMap Default();
    /// Nothing when the tables exceed the limits, repeat a prefix, or do not start with the plain keys.
    static std::optional<KeyBindingMap> FromTables(KeymapFlags flags, std::vector<KeymapTable> tables);
    /// The default keymap or a keymap file. A failure has been reported.
    static std::optional<KeyBindingMap> FromName(std::string_view name);

    const KeymapFlags& Flags() const { return flags_; }
    void SetFlags(KeymapFlags flags) { flags_ = flags; }
    /// The first is the table without a prefix.
    const std::vector<KeymapTable>& Tables() const { return tables_; }

    /// The key's command, `CommandId::PrefixPending` when it starts a prefix, or `CommandId::None`. A prefix
    /// stays pending until it is cleared.
    CommandId TranslateKey(KeyStroke stroke);
    bool IsPrefixKey(KeyStroke stroke) const;
    bool IsPrefixPending() const { return pendingPrefix_ != NoPrefix; }
    void ClearPrefix() { pendingPrefix_ = NoPrefix; }

    CommandId LookupInTable(KeyStroke prefix, KeyStroke stroke) const;
    /// False when there is no room for another binding or another prefix, or the key itself starts a prefix.
    [[nodiscard]] bool BindKey(KeyStroke prefix, KeyBinding binding);
    /// A prefix goes with its last binding.
    bool UnbindKey(KeyStroke prefix, KeyStroke stroke);

    /// The keys of the command's first binding, as menus show them; empty when there are none.
    std::string BindingText(CommandId command) const;
    /// Rewrites the key hints after the tabs of a menu's items.
    void UpdateMenuHints(KitMenu& menu) const;

private:
    KeymapFlags flags_;
    std::vector<KeymapTable> tables_{KeymapTable{}};
    PrefixKeyTable prefixNames_;
    KeyStroke pendingPrefix_;
};

} // namespace jarv
