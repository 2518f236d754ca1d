#include "kit/system/Drafts.h"

#include "kit/system/FileSystem.h"
#include "kit/system/RuntimeFolder.h"
#include "kit/system/StableHash.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <random>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jarv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Prefix = ".jarv-";

std::string Suffix(DraftKind kind)
{
    switch (kind) {
    case DraftKind::New:
        return ".new";
    case DraftKind::Securing:
        return ".copy";
    case DraftKind::Secured:
        return ".old";
    }
    return {};
}

/// A folder for drafts elsewhere, below a folder that must be there already.
struct Elsewhere {
    fs::path existing;
    fs::path below;
    /// Anyone may have made a folder in the temporary directory, so there each folder on the way must be this
    /// user's alone too.
    bool privateOnTheWay = false;

    /// Whether it is there, and this user's alone.
    bool IsPrivate() const
    {
        fs::path folder = existing;
        for (const fs::path& part : below) {
            folder /= part;
            if ((privateOnTheWay || folder == existing / below) && !IsPrivateFolder(folder))
                return false;
        }
        return true;
    }

    /// Makes the folders below the one that is there.
    void Make() const
    {
        if (!IsDirectory(existing))
            return;
        fs::path folder = existing;
        for (const fs::path& part : below) {
            folder /= part;
            mkdir(folder.c_str(), S_IRWXU);
        }
    }
};

/// The first one first: the user's own state folder, and for a user who writes with another's home, as the
/// superuser may, one in the temporary directory.
std::vector<Elsewhere> FoldersElsewhere()
{
    const fs::path below = "Jarv/drafts";
    std::vector<Elsewhere> folders;
    const std::optional<std::string> state = GetEnvironment("XDG_STATE_HOME");
    const std::optional<std::string> home = GetEnvironment("HOME");
    if (state && state->starts_with('/'))
        folders.push_back({fs::path(*state).parent_path(), fs::path(*state).filename() / below});
    else if (home && home->starts_with('/'))
        folders.push_back({*home, ".local/state" / below});
    folders.push_back({P_tmpdir, fs::path("jarv-" + std::to_string(geteuid())) / "drafts", true});
    return folders;
}

} // namespace

Draft::Draft(const fs::path& directory, std::string_view tie, unsigned permissions)
{
    const std::string start = std::string(Prefix) + (tie.empty() ? "" : std::string(tie) + '-');
    std::random_device random;
    for (;;) {
        stem_ = start + std::to_string(random());
        path_ = directory / (stem_ + Suffix(DraftKind::New));
        file = Descriptor::Open(path_, O_RDWR | O_CREAT | O_EXCL, permissions);
        if (!file.IsOpen() && errno != EEXIST)
            return;
        // A search for drafts of dead saves may have taken it for one before it was locked.
        if (file.IsOpen() && Claim(false))
            break;
    }
    remove_ = true;
}

Draft::Draft(const Draft& sibling, DraftKind kind, unsigned permissions)
    : path_(sibling.path_.parent_path() / (sibling.stem_ + Suffix(kind))), stem_(sibling.stem_)
{
    // The sibling's lock keeps searches away from the whole save: this one is free, or soon will be.
    file = Descriptor::Open(path_, O_RDWR | O_CREAT | O_EXCL, permissions);
    remove_ = file.IsOpen() && Claim(true);
}

Draft::~Draft()
{
    if (remove_)
        RemoveFile(path_);
}

bool Draft::Claim(bool wait)
{
    const bool taken = flock(file.Number(), LOCK_EX | (wait ? 0 : LOCK_NB)) != 0 && errno == EWOULDBLOCK;
    if (taken || !file.IsFileAt(path_)) {
        file = Descriptor();
        return false;
    }
    // Closing the draft after it is written must not end the lock, which belongs to the open file.
    lock_ = Descriptor(fcntl(file.Number(), F_DUPFD_CLOEXEC, 0));
    return true;
}

bool Draft::Become(DraftKind kind)
{
    fs::path renamed = path_.parent_path() / (stem_ + Suffix(kind));
    if (std::rename(path_.c_str(), renamed.c_str()) != 0)
        return false;
    path_ = std::move(renamed);
    return true;
}

std::vector<fs::path> DraftDirectoriesElsewhere()
{
    std::vector<fs::path> folders;
    for (const Elsewhere& elsewhere : FoldersElsewhere()) {
        if (elsewhere.IsPrivate())
            folders.push_back(elsewhere.existing / elsewhere.below);
    }
    return folders;
}

std::optional<fs::path> DraftDirectoryElsewhere()
{
    for (const Elsewhere& elsewhere : FoldersElsewhere()) {
        elsewhere.Make();
        if (elsewhere.IsPrivate())
            return elsewhere.existing / elsewhere.below;
    }
    return std::nullopt;
}

std::string DraftTie(const fs::path& target, const struct stat& status, bool besideIt)
{
    StableHash hash;
    hash.Add(target.filename().native());
    hash.Add(static_cast<std::uint64_t>(status.st_ino));
    if (!besideIt)
        hash.Add(static_cast<std::uint64_t>(status.st_dev));
    return hash.Hex();
}

std::string FirstSaveTie(const fs::path& target)
{
    struct stat folder;
    if (stat(target.parent_path().c_str(), &folder) != 0)
        return {};
    StableHash hash;
    hash.Add(target.filename().native());
    hash.Add(static_cast<std::uint64_t>(folder.st_dev));
    hash.Add(static_cast<std::uint64_t>(folder.st_ino));
    hash.Add(std::string_view("first save"));
    return hash.Hex();
}

std::optional<DraftName> ParseDraftName(std::string_view name, std::string_view tie)
{
    const std::string start = std::string(Prefix) + std::string(tie) + '-';
    if (!name.starts_with(start))
        return std::nullopt;
    for (const DraftKind kind : {DraftKind::New, DraftKind::Securing, DraftKind::Secured}) {
        const std::string suffix = Suffix(kind);
        if (name.size() > start.size() + suffix.size() && name.ends_with(suffix))
            return DraftName{std::string(name.substr(0, name.size() - suffix.size())), kind};
    }
    return std::nullopt;
}

std::optional<DraftKind> DraftKindOf(std::string_view name, std::string_view stem)
{
    for (const DraftKind kind : {DraftKind::New, DraftKind::Securing, DraftKind::Secured}) {
        if (name.size() == stem.size() + Suffix(kind).size() && name.starts_with(stem) &&
            name.ends_with(Suffix(kind)))
            return kind;
    }
    return std::nullopt;
}

bool LockDraft(const Descriptor& draft)
{
    return flock(draft.Number(), LOCK_EX | LOCK_NB) == 0;
}

void SurviveSizeLimit()
{
    // Unlike an ignored signal, a handler is not passed on to child processes.
    [[maybe_unused]] static const auto previous = std::signal(SIGXFSZ, [](int) {});
}

CopyResult CopyContent(const fs::path& sourcePath, const fs::path& targetPath)
{
    const Descriptor source = Descriptor::Open(sourcePath, O_RDONLY);
    Descriptor target = Descriptor::Open(targetPath, O_WRONLY);
    if (!source.IsOpen() || !target.IsOpen())
        return CopyResult::Untouched;
    // A write that fails part of the way still moves the offset.
    const auto failed = [&target] {
        return lseek(target.Number(), 0, SEEK_CUR) == 0 ? CopyResult::Untouched : CopyResult::Failed;
    };
    std::vector<char> block(SaveBlockSize);
    off_t size = 0;
    while (const std::optional<std::size_t> count = source.Read(block)) {
        if (*count == 0) {
            if (ftruncate(target.Number(), size) != 0)
                return failed();
            return fsync(target.Number()) == 0 && target.Close() ? CopyResult::Copied : CopyResult::Failed;
        }
        if (!target.Write({block.data(), *count}))
            return failed();
        size += static_cast<off_t>(*count);
    }
    return failed();
}

void SyncDirectory(const fs::path& directory)
{
    fsync(Descriptor::Open(directory, O_RDONLY | O_DIRECTORY).Number());
}

} // namespace jarv
