#pragma once

#include "resources/CommandId.h"

#include <functional>
#include <vector>

namespace jarv {

class CommandContext;

/// Carries out a command; false when it was refused or had nothing to work on.
using CommandHandler = std::function<bool(CommandContext&)>;

/// The handler of each command. Every family of commands has a `Bind…Commands` that fills in its rows.
class CommandTable {
public:
    void Bind(CommandId id, CommandHandler handler);

    /// Binds a numbered family; the handler is told which member runs, from 0.
    void BindNumbered(CommandId first, int count, std::function<bool(CommandContext&, int n)> handler);

    /// Binds the three commands of a switch, whose ids run Set, Reset, Toggle.
    void BindSwitch(CommandId set, std::function<bool(CommandContext&)> isOn,
                    std::function<bool(CommandContext&, bool on)> turn);

    /// Null when the id is no command.
    const CommandHandler* Find(CommandId id) const;

private:
    std::vector<CommandHandler> handlers_;
};

} // namespace jarv
