#pragma once

#include <filesystem>

namespace jarv {

/// Gives an open file every extended attribute of another, as far as this process may read and set them.
/// False when one of them could not be given; a file system without extended attributes has none to give.
/// Writing to the open file afterwards can drop some of them again, such as file capabilities.
bool CopyExtendedAttributes(const std::filesystem::path& source, int target);

} // namespace jarv
