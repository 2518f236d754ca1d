#pragma once

#include "kit/system/Descriptor.h"

#include <string>

struct stat;

namespace jarv {

/// Folders are shared, so whatever Jarv finds where it left something of its own (a draft, a secured copy,
/// the record of a save, a rescued document or the list of them) may have been put there by someone else.
/// It is Jarv's own only when it is a regular file of the effective user's, with one link, that nobody else
/// may read or write. These open it without following a link and without waiting on a pipe or a device, and
/// check the very file that was opened; anything else does not open, and is left as it is. The flags are
/// those of open(2); a file that is not Jarv's own is never shortened, so O_TRUNC takes effect only after
/// the check.
Descriptor OpenOwnFile(const std::string& path, int flags);
/// The same where nothing may be allocated, as in a rescue: a name in an open folder. Gives the number of
/// the open file, or -1 with errno set.
int OpenOwnFileAt(int folder, const char* name, int flags) noexcept;

/// The rule itself, for a file that is open already.
bool IsOwnFile(const struct stat& status) noexcept;

/// Renames a file of Jarv's own in a folder, but never over whatever has the new name, which may be someone
/// else's: then it fails with EEXIST. Where nothing may be allocated, too.
bool RenameToFreeName(int folder, const char* from, const char* to) noexcept;

} // namespace jarv
