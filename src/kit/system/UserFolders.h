#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jarv {

/// The home of the effective user: $HOME where it is that user's, as it is unless the superuser runs with
/// another's; otherwise the one that the user database gives. Nothing where neither is that user's.
std::optional<std::string> OwnHome();

/// A folder of the user's that an XDG variable names, or else its default below the own home, such as
/// ".local/state" for XDG_STATE_HOME. Only where the folder, or the nearest folder on its way that exists,
/// is the effective user's: Jarv makes nothing in another's home.
std::optional<std::string> UserFolder(const std::string& variable, std::string_view belowHome);

} // namespace jarv
