#pragma once

#include "editor/CommandContext.h"
#include "editor/CommandTable.h"

#include <type_traits>

namespace jarv {

// These make a handler of a function that works on the active pane or its document. Without one the command
// is refused. A function that returns nothing always succeeds.

template <typename Result, typename Target, typename Find>
CommandHandler HandlerOn(Result (*work)(Target&), Find find)
{
    return [=](CommandContext& context) {
        Target* target = std::invoke(find, context);
        if (!target)
            return false;
        if constexpr (std::is_void_v<Result>) {
            work(*target);
            return true;
        } else {
            return work(*target);
        }
    };
}

template <typename Result>
CommandHandler OnPane(Result (*work)(EditorPane&))
{
    return HandlerOn(work, &CommandContext::ActivePane);
}

template <typename Result>
CommandHandler OnDocument(Result (*work)(Document&))
{
    return HandlerOn(work, &CommandContext::ActiveDocument);
}

/// Refuses a read-only document too.
template <typename Result>
CommandHandler Editing(Result (*work)(Document&))
{
    return HandlerOn(work, &CommandContext::DocumentForEdit);
}

/// For an edit that needs more than the document.
template <typename Result>
CommandHandler Editing(Result (*work)(EditorPane&))
{
    return HandlerOn(work, [](CommandContext& context) {
        return context.DocumentForEdit() ? context.ActivePane() : nullptr;
    });
}

} // namespace jarv
