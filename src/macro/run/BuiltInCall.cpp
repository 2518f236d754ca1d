/*
 * Gives built-ins their access to the editor and a common way to check the argument count and
 * warn.
 */
#include "macro/run/BuiltInCall.h"

#include "editor/EditorFrame.h"
#include "macro/script/ScriptInterpreter.h"
#include "resources/StringTable.h"

namespace jarv {

CommandContext& BuiltInCall::Context() const
{
    return editor.frame.Context();
}

void BuiltInCall::Warn(std::string_view reason) const
{
    // The right child holds the argument list, whose left child is the first argument; it is null
    // for a call without arguments.
    const ScriptNode* firstItem = node.right->left;
    interpreter.Warning(firstItem ? *firstItem : *node.left, reason);
}

bool BuiltInCall::Takes(int least, int most) const
{
    if (arguments.CountWithin(least, most))
        return true;
    Warn(LoadMessage(Text::BadArgumentCount));
    return false;
}

} // namespace jarv
