#pragma once

#include <string>
#include <string_view>

namespace jarv {

class KitEdit;

// What the dialogs of the tools have in common.

inline constexpr std::string_view ProgramFilters = "Executable Files (*.exe)|*.exe|All Files (*.*)|*.*|";

/// Whether a program can be run in that directory; empty stands for the current one. If not, it is reported.
bool CheckWorkingDirectory(const std::string& directory);

void SelectAndFocus(KitEdit& field);
/// Sends the user back to a field, and gives the false that a failed check returns.
bool Reject(KitEdit& field);

} // namespace jarv
