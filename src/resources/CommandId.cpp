/*
 * Builds the table of commands from Commands.def and searches it by id or by name.
 */
#include "resources/CommandId.h"

#include <algorithm>

namespace jarv {
namespace {

constexpr NamedCommand AllCommands[] = {
#define JARV_COMMAND(id, name) {CommandId::name, #name},
#include "resources/Commands.def"
#undef JARV_COMMAND
};

} // namespace

std::span<const NamedCommand> NamedCommands()
{
    // The binary search needs Commands.def in ascending order of id; rows from 2000 up fall
    // outside the span.
    return {AllCommands, std::ranges::lower_bound(AllCommands, CommandId::None, {}, &NamedCommand::id)};
}

std::string_view CommandName(CommandId id)
{
    const auto commands = NamedCommands();
    const auto found = std::ranges::lower_bound(commands, id, {}, &NamedCommand::id);
    // The search may land on the next higher id, so equality is tested too.
    return found != commands.end() && found->id == id ? found->name : std::string_view{};
}

CommandId CommandTableIdByName(std::string_view name)
{
    const auto commands = NamedCommands();
    const auto found = std::ranges::find(commands, name, &NamedCommand::name);
    return found != commands.end() ? found->id : CommandId::None;
}

} // namespace jarv
