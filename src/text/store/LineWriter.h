#pragma once

#include "kit/system/SafeFile.h"

#include <string>
#include <string_view>

namespace jarv {

class RescueFile;

/// Replaces a file with lines of text, in the code page and with the line ends that the options ask for.
class LineWriter {
public:
    explicit LineWriter(const std::string& path, unsigned permissionLimit = SafeFile::AnyPermissions,
                        Whose whose = Whose::Jarvs, Links links = Links::Follow)
        : path_(path), file_(path, permissionLimit, whose, links)
    {
    }

    void WriteLine(std::string_view text);

    /// Unless this succeeds, the file is as it was and the status line says so.
    [[nodiscard]] bool Commit();

private:
    std::string path_;
    SafeFile file_;
};

/// Writes a line as a `LineWriter` does, without allocating: for a rescue.
void WriteRescuedLine(RescueFile& file, std::string_view text) noexcept;

} // namespace jarv
