#pragma once

#include "kit/system/Descriptor.h"

#include <string>

namespace jarv {

/// A folder that Jarv keeps for itself is made for its user alone. Where it is there already, it is the
/// user's own only when it is a folder of the effective user's, not reached through a link; what it holds is
/// then narrowed to that user. Anything else at its name is someone else's and left as it is.
bool MakeOwnFolder(std::string path);
/// The same for a folder that is there already: nothing is made.
bool KeepOwnFolder(std::string path);
/// Opens such a folder, where it is there.
Descriptor OpenOwnFolder(std::string path);
/// The same in an open folder, where nothing may be allocated. Gives the number of the open folder, or -1
/// with errno set.
int OpenOwnFolderAt(int parent, const char* name) noexcept;

} // namespace jarv
