#pragma once

#include "kit/system/Descriptor.h"
#include "kit/system/FileSystem.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace jarv {

/// A regular file, read from start to end. Directories, pipes and devices do not open.
class InputFile {
public:
    explicit InputFile(const std::string& path);
    /// A file that is open already, read from its start.
    explicit InputFile(Descriptor file);

    bool IsOpen() const { return descriptor_.IsOpen(); }
    /// As it was when the file was opened.
    const FileStatus& Status() const { return status_; }
    /// Its time or its size are no longer those of `Status`: what was read may be a mixture.
    bool ChangedSinceOpened() const;

    /// The number of bytes read, which is short only at the end; nothing after an error.
    std::optional<std::size_t> Read(std::span<char> buffer) { return descriptor_.Read(buffer); }

private:
    Descriptor descriptor_;
    FileStatus status_;
};

} // namespace jarv
