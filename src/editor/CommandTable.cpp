/*
 * Keeps the handlers in a vector indexed by an id's distance from NotSupported, so a lookup costs
 * one bounds check and one index. Binding grows the vector as needed, and slots that were skipped
 * stay empty and read as unbound.
 */
#include "editor/CommandTable.h"

#include <cstddef>
#include <utility>

namespace jarv {
namespace {

/// An id below the first wraps round to a slot that no table has.
std::size_t SlotOf(CommandId id)
{
    return static_cast<std::size_t>(id) - static_cast<std::size_t>(CommandId::NotSupported);
}

} // namespace

void CommandTable::Bind(CommandId id, CommandHandler handler)
{
    // With NotSupported in slot 0, an id three above it needs a vector of four.
    if (SlotOf(id) >= handlers_.size())
        handlers_.resize(SlotOf(id) + 1);
    handlers_[SlotOf(id)] = std::move(handler);
}

void CommandTable::BindNumbered(CommandId first, int count,
                                std::function<bool(CommandContext&, int n)> handler)
{
    for (int n = 0; n < count; ++n)
        Bind(NthCommand(first, n), [handler, n](CommandContext& context) { return handler(context, n); });
}

void CommandTable::BindSwitch(CommandId set, std::function<bool(CommandContext&)> isOn,
                              std::function<bool(CommandContext&, bool on)> turn)
{
    Bind(set, [turn](CommandContext& context) { return turn(context, true); });
    Bind(NthCommand(set, 1), [turn](CommandContext& context) { return turn(context, false); });
    // Toggle asks for the state each time it runs, not when it is bound.
    Bind(NthCommand(set, 2), [isOn, turn](CommandContext& context) { return turn(context, !isOn(context)); });
}

const CommandHandler* CommandTable::Find(CommandId id) const
{
    // The pointer holds only until a later Bind makes the vector move its elements.
    const std::size_t slot = SlotOf(id);
    return slot < handlers_.size() && handlers_[slot] ? &handlers_[slot] : nullptr;
}

} // namespace jarv
