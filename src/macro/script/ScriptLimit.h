#pragma once

#include <string_view>

namespace jarv {

/// Thrown out of the compiler when a script is too large for it, and caught where the run began.
struct ScriptLimit {
    std::string_view message;
};

} // namespace jarv
