#pragma once

#include <string_view>

namespace jarv {

/// What the status bar says of the menu item or tool button with that id; empty for any other id.
std::string_view MenuHint(int id);

} // namespace jarv
