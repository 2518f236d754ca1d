#pragma once

#include "kit/system/SafeFile.h"

#include <string>
#include <string_view>

namespace jarv {

/// Replaces a file with lines of text, in the code page and with the line ends that the options ask for.
class LineWriter {
public:
    explicit LineWriter(const std::string& path, unsigned permissionLimit = SafeFile::AnyPermissions)
        : file_(path, permissionLimit)
    {
    }

    void WriteLine(std::string_view text);

    /// Unless this succeeds, the file is as it was.
    [[nodiscard]] bool Commit() { return file_.Commit(); }

private:
    SafeFile file_;
};

} // namespace jarv
