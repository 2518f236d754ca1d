#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

/// The name of the list of what a rescue wrote, and what it could not, in each folder of rescues.
inline constexpr std::string_view RescueListName = "Rescued.txt";
/// A rescue writes each file under a hidden name of its instance first, the process number between these.
inline constexpr std::string_view RescueDraftPrefix = ".Rescue-";
inline constexpr std::string_view RescueDraftSuffix = ".part";
/// The hidden name of this instance's, as other instances may rescue into the folder too.
std::string RescueDraftName();

/// A folder of rescues, of Jarv's own. A rescue finds it again by its path, since it may have been removed,
/// made again or renamed since the start; the folder opened at the start serves only where no descriptor is
/// left to open it again, and a descriptor kept from the start then makes room for the file.
class RescueFolder {
public:
    /// The base, the folders on the way to it and those below it are made where they are missing, for the
    /// user alone.
    RescueFolder(std::string base, std::vector<std::string> below);
    ~RescueFolder();
    RescueFolder(const RescueFolder&) = delete;
    RescueFolder& operator=(const RescueFolder&) = delete;

    /// Ends in a slash.
    const std::string& Path() const { return path_; }
    /// For the rescue, once: false where it is no folder of the user's own, with the reason in `Error`.
    /// Then it waits a few seconds at most for a start of another instance that is tidying the folder.
    bool Open() noexcept;
    int Error() const noexcept { return error_; }
    /// Adds one line to the list, in one write, so that the lines of instances that rescue at the same time
    /// never mix.
    bool AddToList(std::initializer_list<std::string_view> parts) noexcept;

private:
    friend class RescueFile;

    std::string base_;
    std::vector<std::string> below_;
    std::string path_;
    std::string draftName_; ///< Of this instance alone, as other instances may rescue into the folder too.
    int reserve_;
    int number_ = -1;
    int error_ = 0;
};

/// A file of a rescue, written with plain system calls from a buffer that is there beforehand, for nothing
/// can be allocated at a sudden end. It never takes the place of another file: it gets the name it is given,
/// or that name with ".2", ".3"… where that is taken. What fails is said on standard error, since nothing
/// else may be left to say it. One file at a time takes its text.
class RescueFile {
public:
    RescueFile(const RescueFolder& folder, std::string_view name) noexcept;
    /// What was not committed is thrown away.
    ~RescueFile();
    RescueFile(const RescueFile&) = delete;
    RescueFile& operator=(const RescueFile&) = delete;

    void Write(std::string_view bytes) noexcept;
    /// True when all of it is on the disk under its name.
    bool Commit() noexcept;
    /// The name that it got.
    std::string_view Name() const noexcept { return name_; }
    /// Why it failed: a number of errno.
    int Error() const noexcept { return error_; }

private:
    bool Flush() noexcept;
    bool TakeName() noexcept;
    void Fail(const char* step) noexcept;

    const RescueFolder& folder_;
    std::string_view wanted_;
    char name_[256] = {};
    int file_ = -1;
    bool ownsBuffer_ = false;
    int error_ = 0;
};

/// For what a rescue could not do, where nothing can be allocated. A standard error that nobody reads any
/// more fails the write, and nothing else. Control characters, which a name may hold, are written as '?'.
void SayOnStandardError(std::initializer_list<std::string_view> parts) noexcept;
/// The reason for a number of errno, where nothing can be allocated.
std::string_view ReasonOf(int error) noexcept;

} // namespace jarv
