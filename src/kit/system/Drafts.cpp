#include "kit/system/Drafts.h"

#include "kit/system/FileSystem.h"
#include "kit/system/OwnFile.h"
#include "kit/system/RuntimeFolder.h"
#include "kit/system/StableHash.h"
#include "kit/system/UserFolders.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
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
    case DraftKind::Returning:
        return ".back";
    }
    return {};
}

constexpr std::array AllKinds{DraftKind::New, DraftKind::Securing, DraftKind::Secured, DraftKind::Returning};

/// A folder for drafts elsewhere, below a folder that must be this user's.
struct Elsewhere {
    fs::path base;
    fs::path below;
    /// Anyone may have made a folder in the temporary directory, so there each folder on the way must be this
    /// user's alone too.
    bool privateOnTheWay = false;

    /// Whether it is there, and this user's alone.
    bool IsPrivate() const
    {
        fs::path folder = base;
        for (const fs::path& part : below) {
            folder /= part;
            if ((privateOnTheWay || folder == base / below) && !IsPrivateFolder(folder))
                return false;
        }
        return true;
    }

    /// Makes the folders on its way that are missing.
    void Make() const
    {
        fs::path folder;
        for (const fs::path& part : base / below) {
            folder /= part;
            if (!IsDirectory(folder))
                mkdir(folder.c_str(), S_IRWXU);
        }
    }
};

/// The first one first: the user's own state folder, and for a user without a home of their own, as the
/// superuser with another's, one in the temporary directory.
std::vector<Elsewhere> FoldersElsewhere()
{
    const fs::path below = "Jarv/drafts";
    std::vector<Elsewhere> folders;
    if (const std::optional<std::string> state = UserFolder("XDG_STATE_HOME", ".local/state"))
        folders.push_back({*state, below});
    folders.push_back({P_tmpdir, fs::path("jarv-" + std::to_string(geteuid())) / "drafts", true});
    return folders;
}

/// 64 bits that nobody can work out beforehand.
std::string UnguessablePart()
{
    std::random_device random;
    const std::uint64_t number = static_cast<std::uint64_t>(random()) << 32 | random();
    std::array<char, 17> digits{};
    std::snprintf(digits.data(), digits.size(), "%016llx", static_cast<unsigned long long>(number));
    return digits.data();
}

bool IsHex(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

/// A name that someone else has taken makes another; so many tries fail only where no name would do.
constexpr int MostTries = 100;

/// Flags of a draft that is made: never through a link, nor over a file that someone else put there first.
constexpr int MadeFlags = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK;

} // namespace

Draft::Draft(const fs::path& directory, std::string_view tie, unsigned permissions, const Announce& announce)
    : announce_(announce), start_(std::string(Prefix) + std::string(tie) + '-')
{
    for (int tries = 0; tries < MostTries && !tie.empty(); ++tries) {
        stem_ = start_ + UnguessablePart();
        path_ = directory / (stem_ + Suffix(DraftKind::New));
        announce_(directory / stem_);
        file = Descriptor::Open(path_, MadeFlags, permissions);
        if (!file.IsOpen() && errno != EEXIST)
            return;
        // A search for drafts of dead saves may have taken it for one before it was locked.
        if (file.IsOpen() && Claim(false)) {
            remove_ = true;
            return;
        }
    }
    file = Descriptor();
}

Draft::Draft(Draft& sibling, DraftKind kind, unsigned permissions)
    : announce_(sibling.announce_), start_(sibling.start_), kind_(kind)
{
    // Once the first draft is there, anyone who may list its folder knows the names of the others.
    for (int tries = 0; tries < MostTries; ++tries) {
        stem_ = sibling.stem_;
        path_ = DraftPath(sibling.Stem(), kind);
        file = Descriptor::Open(path_, MadeFlags, permissions);
        if (file.IsOpen() || errno != EEXIST || !sibling.MoveToNewStem())
            break;
    }
    // The sibling's lock keeps searches away from the whole save: this one is free, or soon will be.
    remove_ = file.IsOpen() && Claim(true);
}

Draft::~Draft()
{
    // Someone else may have put a file of theirs at its name since.
    if (remove_ && content_.IsFileAt(path_))
        RemoveFile(path_);
}

bool Draft::Claim(bool wait)
{
    // Where the file system has no locks, nobody can take it either.
    const bool taken = flock(file.Number(), LOCK_EX | (wait ? 0 : LOCK_NB)) != 0 && errno == EWOULDBLOCK;
    if (taken || !file.IsFileAt(path_)) {
        file = Descriptor();
        return false;
    }
    // Closing the draft after it is written must not end the lock, which belongs to the open file.
    content_ = file.Duplicate();
    return content_.IsOpen();
}

bool Draft::Become(DraftKind kind, Draft& sibling)
{
    for (int tries = 0; tries < MostTries && content_.IsFileAt(path_); ++tries) {
        fs::path renamed = DraftPath(Stem(), kind);
        if (RenameToFreeName(AT_FDCWD, path_.c_str(), renamed.c_str())) {
            path_ = std::move(renamed);
            kind_ = kind;
            return true;
        }
        if (errno != EEXIST || !sibling.MoveToNewStem() || !MoveTo(sibling.stem_))
            return false;
    }
    return false;
}

bool Draft::MoveToNewStem()
{
    const std::string stem = start_ + UnguessablePart();
    announce_(path_.parent_path() / stem);
    return MoveTo(stem);
}

bool Draft::MoveTo(const std::string& stem)
{
    fs::path moved = path_.parent_path() / (stem + Suffix(kind_));
    if (!content_.IsFileAt(path_) || !RenameToFreeName(AT_FDCWD, path_.c_str(), moved.c_str()))
        return false;
    path_ = std::move(moved);
    stem_ = stem;
    return true;
}

std::vector<fs::path> DraftDirectoriesElsewhere()
{
    std::vector<fs::path> folders;
    for (const Elsewhere& elsewhere : FoldersElsewhere()) {
        if (elsewhere.IsPrivate())
            folders.push_back(elsewhere.base / elsewhere.below);
    }
    return folders;
}

std::optional<fs::path> DraftDirectoryElsewhere()
{
    for (const Elsewhere& elsewhere : FoldersElsewhere()) {
        elsewhere.Make();
        if (elsewhere.IsPrivate())
            return elsewhere.base / elsewhere.below;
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
    if (stat(target.parent_path().empty() ? "." : target.parent_path().c_str(), &folder) != 0)
        return {};
    StableHash hash;
    hash.Add(target.filename().native());
    hash.Add(static_cast<std::uint64_t>(folder.st_dev));
    hash.Add(static_cast<std::uint64_t>(folder.st_ino));
    hash.Add(std::string_view("first save"));
    return hash.Hex();
}

bool IsDraftStem(std::string_view name)
{
    if (!name.starts_with(Prefix))
        return false;
    name.remove_prefix(Prefix.size());
    const std::size_t dash = name.find('-');
    return dash != std::string_view::npos && IsHex(name.substr(0, dash)) && IsHex(name.substr(dash + 1));
}

std::string StemTie(std::string_view name)
{
    if (!IsDraftStem(name))
        return {};
    name.remove_prefix(Prefix.size());
    return std::string(name.substr(0, name.find('-')));
}

std::optional<DraftName> ParseDraftName(std::string_view name, std::string_view tie)
{
    const std::string start = std::string(Prefix) + std::string(tie) + '-';
    if (!name.starts_with(start))
        return std::nullopt;
    for (const DraftKind kind : AllKinds) {
        const std::string suffix = Suffix(kind);
        if (name.size() > start.size() + suffix.size() && name.ends_with(suffix))
            return DraftName{std::string(name.substr(0, name.size() - suffix.size())), kind};
    }
    return std::nullopt;
}

std::optional<DraftKind> DraftKindOf(std::string_view name, std::string_view stem)
{
    for (const DraftKind kind : AllKinds) {
        if (name.size() == stem.size() + Suffix(kind).size() && name.starts_with(stem) &&
            name.ends_with(Suffix(kind)))
            return kind;
    }
    return std::nullopt;
}

fs::path DraftPath(const fs::path& stem, DraftKind kind)
{
    return stem.native() + Suffix(kind);
}

Descriptor OpenFileLookedAt(const fs::path& path, const struct stat& status, int flags)
{
    Descriptor file = Descriptor::Open(path, flags | O_NONBLOCK);
    struct stat opened;
    if (fstat(file.Number(), &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != status.st_dev ||
        opened.st_ino != status.st_ino)
        return Descriptor();
    return file;
}

bool LockDraft(const Descriptor& draft)
{
    return flock(draft.Number(), LOCK_EX | LOCK_NB) == 0;
}

void SurviveSizeLimit()
{
    // Unlike an ignored signal, a handler is not passed on to child processes. One that is there already, as
    // the rescue's is, lets such a write fail too, and stays.
    struct sigaction current {};
    if (sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
        std::signal(SIGXFSZ, [](int) {});
}

CopyResult CopyContent(const Descriptor& source, const Descriptor& target)
{
    if (!source.Rewind() || !target.Rewind())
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
            return fsync(target.Number()) == 0 ? CopyResult::Copied : CopyResult::Failed;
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
