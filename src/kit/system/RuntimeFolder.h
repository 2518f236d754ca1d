#pragma once

#include <string>

namespace jarv {

/// Where the files go that live as long as the user's session: the sockets and the locks.
struct RuntimeFolder {
    std::string path;
    /// Only then is it used. Anyone can make a folder in /tmp, so that one must be really this user's alone.
    bool isPrivate;
};

/// $XDG_RUNTIME_DIR where it is this user's alone, or else a folder of this user's in the temporary
/// directory, made when it is missing.
RuntimeFolder FindRuntimeFolder();

/// Whether the folder is there and this user's alone.
bool IsPrivateFolder(const std::string& path);
/// Makes the folder where it is missing. True when it is this user's alone.
bool MakePrivateFolder(const std::string& path);

} // namespace jarv
