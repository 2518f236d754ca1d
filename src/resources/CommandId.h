#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace jarv {

/// The number of a command, as menus, keymaps and macro files know it.
enum class CommandId : std::uint16_t {
#define JARV_COMMAND(id, name) name = id,
#include "resources/Commands.def"
#undef JARV_COMMAND

    None = 2000,          ///< An unbound key or an unknown name.
    PrefixPending = 2001, ///< A prefix key was pressed; the next key completes the command.
};

/// The n-th member, from 0, of a numbered family such as `ToolsExecute1` to `ToolsExecute15`.
constexpr CommandId NthCommand(CommandId first, int n)
{
    return static_cast<CommandId>(static_cast<int>(first) + n);
}

struct NamedCommand {
    CommandId id;
    std::string_view name;
};

/// The commands that users can name and bind, in order of id: all but the two of Shift marking.
std::span<const NamedCommand> NamedCommands();

/// The name of one of `NamedCommands`; empty for any other id.
std::string_view CommandName(CommandId id);

/// The command of exactly that name, else `CommandId::None`.
CommandId CommandTableIdByName(std::string_view name);

} // namespace jarv
