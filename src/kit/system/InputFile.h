#pragma once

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
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool IsOpen() const { return descriptor_ >= 0; }
    /// As it was when the file was opened.
    const FileStatus& Status() const { return status_; }

    /// The number of bytes read, which is short only at the end; nothing after an error.
    std::optional<std::size_t> Read(std::span<char> buffer);

private:
    int descriptor_ = -1;
    FileStatus status_;
};

} // namespace jarv
