#pragma once

#include "macro/run/BuiltInCall.h"

#include <string_view>

namespace jarv {

/// Gives 0 when it has nothing to work on or its arguments are wrong.
using EditorBuiltIn = ScriptInt (*)(const BuiltInCall&);

/// The function of that name, in any case, by which scripts work on the editor; else null.
EditorBuiltIn FindEditorBuiltIn(std::string_view name);

} // namespace jarv
