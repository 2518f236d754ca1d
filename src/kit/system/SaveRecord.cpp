#include "kit/system/SaveRecord.h"

#include "kit/system/Drafts.h"
#include "kit/system/FileSystem.h"
#include "kit/system/OwnFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace jarv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Prefix = "save-";
constexpr std::string_view Suffix = ".record";

/// Paths hold no NUL, so it parts them.
std::string Encode(const SaveNote& note)
{
    std::string bytes{note.whose == Whose::Users ? 'U' : 'J', note.firstSave ? 'F' : 'R', '\0'};
    return bytes + note.stem.native() + '\0' + note.target.native();
}

std::optional<SaveNote> Decode(std::string_view bytes)
{
    const std::size_t between = bytes.find('\0', 3);
    if (bytes.size() < 3 || bytes[2] != '\0' || between == std::string_view::npos ||
        std::string_view("UJ").find(bytes[0]) == std::string_view::npos ||
        std::string_view("FR").find(bytes[1]) == std::string_view::npos)
        return std::nullopt;
    return SaveNote{.stem = fs::path(bytes.substr(3, between - 3)),
                    .target = fs::path(bytes.substr(between + 1)),
                    .whose = bytes[0] == 'U' ? Whose::Users : Whose::Jarvs,
                    .firstSave = bytes[1] == 'F'};
}

std::optional<std::string> ReadAll(const Descriptor& file)
{
    std::string bytes;
    std::array<char, 4096> block;
    while (const std::optional<std::size_t> count = file.Read(block)) {
        bytes.append(block.data(), *count);
        if (*count < block.size())
            return bytes;
    }
    return std::nullopt;
}

/// Whatever else a record names is nothing that a save of Jarv's would have made, and is left alone.
bool NamesADraft(const SaveNote& note, const std::vector<fs::path>& elsewhere)
{
    if (!note.stem.is_absolute() || !note.target.is_absolute() || !IsDraftStem(note.stem.filename().native()))
        return false;
    const fs::path folder = note.stem.parent_path();
    return IsSameFile(folder, note.target.parent_path()) ||
           std::ranges::any_of(elsewhere,
                               [&folder](const fs::path& other) { return IsSameFile(folder, other); });
}

void AddLeft(std::vector<SaveRecord::Left>& left, const fs::path& path,
             const std::vector<fs::path>& elsewhere)
{
    Descriptor lock = OpenOwnFile(path, O_RDONLY);
    if (!lock.IsOpen() || !LockDraft(lock) || !lock.IsFileAt(path))
        return;
    const std::optional<std::string> bytes = ReadAll(lock);
    const std::optional<SaveNote> note = bytes ? Decode(*bytes) : std::nullopt;
    if (note && NamesADraft(*note, elsewhere))
        left.push_back({path, *note, std::move(lock)});
    else
        RemoveFile(path);
}

} // namespace

SaveRecord::SaveRecord(const SaveNote& note)
{
    const std::optional<fs::path> folder = DraftDirectoryElsewhere();
    if (!folder)
        return;
    // Each try makes a file, or meets a name that is taken; so many fail only where no name would do.
    constexpr int MostTries = 100;
    std::random_device random;
    for (int tries = 0; tries < MostTries; ++tries) {
        path_ = *folder / (std::string(Prefix) + std::to_string(random()) + std::string(Suffix));
        file_ = Descriptor::Open(path_, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, SafeFile::OwnerOnly);
        if (!file_.IsOpen() && errno != EEXIST)
            return;
        // A search for records of dead saves may have taken an empty one for garbage before it was locked.
        // Where the file system has no locks, nobody can have taken it.
        const bool taken =
            file_.IsOpen() && flock(file_.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (file_.IsOpen() && !taken && file_.IsFileAt(path_)) {
            remove_ = true;
            Update(note);
            return;
        }
    }
    file_ = Descriptor();
}

void SaveRecord::Update(const SaveNote& note)
{
    // Half a note would lead to the wrong drafts.
    if (remove_ && !Write(note)) {
        RemoveFile(path_);
        file_ = Descriptor();
        remove_ = false;
    }
}

bool SaveRecord::Write(const SaveNote& note)
{
    return ftruncate(file_.Number(), 0) == 0 && file_.Rewind() && file_.Write(Encode(note));
}

SaveRecord::~SaveRecord()
{
    if (remove_)
        RemoveFile(path_);
}

std::vector<SaveRecord::Left> SaveRecord::FindLeft()
{
    std::vector<Left> left;
    const std::vector<fs::path> elsewhere = DraftDirectoriesElsewhere();
    for (const fs::path& folder : elsewhere) {
        for (const std::string& name : ListFiles(folder)) {
            if (name.starts_with(Prefix) && name.ends_with(Suffix))
                AddLeft(left, folder / name, elsewhere);
        }
    }
    return left;
}

} // namespace jarv
