#pragma once

#include <string_view>

namespace jarv {

/// Enters the program in the desktop's list of applications, and makes it the default for C and C++ files
/// where there is none. What is right already is not rewritten; a failure is reported. Only into folders of
/// the effective user's own: without them, it says so on standard error and does nothing.
void RegisterFileAssociations(std::string_view programFile);

} // namespace jarv
