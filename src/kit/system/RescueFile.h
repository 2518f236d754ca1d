#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace jarv {

/// The folder of a rescue, opened beforehand: at a sudden end there may be no descriptor left to open it.
class RescueFolder {
public:
    /// A folder that cannot be opened is tried again by its name at the rescue.
    explicit RescueFolder(std::string path);
    ~RescueFolder();
    RescueFolder(const RescueFolder&) = delete;
    RescueFolder& operator=(const RescueFolder&) = delete;

    const std::string& Path() const { return path_; }
    bool Has(const char* name) const noexcept;
    /// Keeps the rescues of other instances out of the folder until this one ends, or waits a few seconds for
    /// theirs to end; after that it goes on all the same.
    void Lock() const noexcept;
    /// Hands each line of the file in the folder to the reader, read without allocating. A line longer than
    /// the reader's room comes cut short.
    using LineReader = void (*)(std::string_view line, void* context) noexcept;
    void ReadLines(const char* name, LineReader reader, void* context) const noexcept;
    /// Removes what rescues that were cut short left half written, unless a rescue is under way.
    void RemoveDraftsLeftBehind() const;
    /// Whether the name in the folder leads to the very file that the path leads to.
    bool Holds(const char* name, const char* path) const noexcept;

private:
    friend class RescueFile;
    int Number() const noexcept;

    std::string path_;
    std::string draftName_; ///< Of this instance alone, as other instances may rescue into the folder too.
    mutable int number_;
};

/// A file of a rescue, written with plain system calls from a buffer that is there beforehand, for nothing
/// can be allocated at a sudden end. What fails is said on standard error, since nothing else may be left to
/// say it. One file at a time takes its text whole.
class RescueFile {
public:
    enum class Kind {
        Whole,    ///< Written under a hidden name first, so that the file of that name is its old text or the
                  ///< new.
        AsItGoes, ///< Added to what the file holds, each write at once, so that what is written stays if the
                  ///< rescue is cut short.
    };

    /// For its owner alone.
    RescueFile(const RescueFolder& folder, const char* name, Kind kind) noexcept;
    /// What was not committed is thrown away.
    ~RescueFile();
    RescueFile(const RescueFile&) = delete;
    RescueFile& operator=(const RescueFile&) = delete;

    void Write(std::string_view bytes) noexcept;
    /// True when all of it is on the disk under its name.
    bool Commit() noexcept;

private:
    bool Flush() noexcept;
    void Fail(const char* step) noexcept;

    const RescueFolder& folder_;
    const char* name_;
    Kind kind_;
    int file_ = -1;
    bool ownsBuffer_ = false;
    bool failed_ = false;
};

/// For what a rescue could not do, where nothing can be allocated.
void SayOnStandardError(std::initializer_list<std::string_view> parts) noexcept;

} // namespace jarv
