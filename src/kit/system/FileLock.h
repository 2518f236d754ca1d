#pragma once

#include "kit/system/Descriptor.h"

#include <optional>
#include <string>

namespace jarv {

/// Keeps the runs of this editor, and of any other of this user's, from writing one file at the same time.
/// The file itself is not touched: the lock lies in the runtime folder, and holds while the object lives.
class FileLock {
public:
    /// Nothing when another lock holds the file of that path, one of this editor's too. Where no lock can be
    /// had at all, one that holds nothing.
    static std::optional<FileLock> Take(const std::string& path);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    ~FileLock();

private:
    FileLock(Descriptor file, std::string lockPath);
    void Release();

    Descriptor file_;
    std::string lockPath_;
};

} // namespace jarv
