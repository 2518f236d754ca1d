#include "kit/system/SaveRecord.h"

#include "kit/system/Drafts.h"
#include "kit/system/FileSystem.h"

#include <array>
#include <cerrno>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>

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

void AddLeft(std::vector<SaveRecord::Left>& left, const fs::path& path)
{
    Descriptor lock = Descriptor::Open(path, O_RDONLY);
    if (!LockDraft(lock) || !lock.IsFileAt(path))
        return;
    const std::optional<std::string> bytes = ReadAll(lock);
    if (const std::optional<SaveNote> note = bytes ? Decode(*bytes) : std::nullopt)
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
    std::random_device random;
    for (;;) {
        path_ = *folder / (std::string(Prefix) + std::to_string(random()) + std::string(Suffix));
        file_ = Descriptor::Open(path_, O_WRONLY | O_CREAT | O_EXCL, SafeFile::OwnerOnly);
        if (!file_.IsOpen() && errno != EEXIST)
            return;
        // A search for records of dead saves may have taken an empty one for garbage before it was locked.
        if (file_.IsOpen() && flock(file_.Number(), LOCK_EX | LOCK_NB) == 0 && file_.IsFileAt(path_))
            break;
    }
    // Half a note would lead to the wrong drafts.
    if (!file_.Write(Encode(note))) {
        RemoveFile(path_);
        return;
    }
    remove_ = true;
}

SaveRecord::~SaveRecord()
{
    if (remove_)
        RemoveFile(path_);
}

std::vector<SaveRecord::Left> SaveRecord::FindLeft()
{
    std::vector<Left> left;
    for (const fs::path& folder : DraftDirectoriesElsewhere()) {
        for (const std::string& name : ListFiles(folder)) {
            if (name.starts_with(Prefix) && name.ends_with(Suffix))
                AddLeft(left, folder / name);
        }
    }
    return left;
}

} // namespace jarv
