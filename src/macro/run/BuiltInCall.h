#pragma once

#include "macro/run/ScriptServices.h"
#include "macro/script/ScriptArguments.h"

#include <string_view>

namespace jarv {

class CommandContext;
class ScriptInterpreter;

/// One call of an editor built-in.
struct BuiltInCall {
    const ScriptServices& editor;
    ScriptInterpreter& interpreter;
    const ScriptNode& node;
    ScriptArguments arguments;

    CommandContext& Context() const;

    /// Warns about the first argument, or about the function's name when there is none.
    void Warn(std::string_view reason) const;
    /// False, after a warning, when the number of arguments is outside the range.
    bool Takes(int least, int most) const;
    bool Takes(int count) const { return Takes(count, count); }
};

} // namespace jarv
