#pragma once

#include "macro/script/ScriptNode.h"

#include <string_view>

namespace jarv {

class ScriptArguments;

/// Gives -1, and does nothing, when the arguments are of the wrong number or kind.
using LibraryBuiltIn = ScriptInt (*)(const ScriptArguments&);

/// The function that scripts know by a name from the C library, in any case; else null.
LibraryBuiltIn FindLibraryBuiltIn(std::string_view name);

} // namespace jarv
