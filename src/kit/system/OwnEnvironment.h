#pragma once

#include <string>
#include <vector>

namespace jarv {

/// Points HOME, the XDG folders and the runtime folder of this process at the effective user's own where they
/// name another's, as they do for the superuser who keeps a user's environment, so that nothing that runs in
/// it, the toolkit's libraries included, makes anything in another's folders. Where the runtime folder is not
/// the user's alone, it goes. Says on standard error when the user has no home.
void KeepToOwnHome();

/// The environment for a program that this process starts: as it is now, but with what KeepToOwnHome changed
/// as the user gave it.
std::vector<std::string> ChildEnvironment();

} // namespace jarv
