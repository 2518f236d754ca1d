#include "kit/system/SafeFile.h"

#include "kit/system/Drafts.h"
#include "kit/system/ExtendedAttributes.h"
#include "kit/system/FileSystem.h"
#include "kit/system/OwnFile.h"
#include "kit/system/SaveRecord.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace jarv {
namespace {

namespace fs = std::filesystem;

/// The complete path at the end of a chain of symbolic links, where there need not be a file yet.
std::optional<fs::path> FollowLinks(const std::string& name)
{
    constexpr int LongestChain = 40;
    std::error_code error;
    fs::path path = fs::absolute(name, error);
    for (int links = 0; !error && links < LongestChain; ++links) {
        std::error_code missing;
        if (!fs::is_symlink(path, missing))
            return path;
        path = path.parent_path() / fs::read_symlink(path, error);
    }
    return std::nullopt;
}

bool HasAccessList(const fs::path& path)
{
    return getxattr(path.c_str(), "system.posix_acl_access", nullptr, 0) > 0;
}

/// Only its owner can do this to a file.
void RestoreTime(const Descriptor& file, const timespec& modified)
{
    const timespec times[] = {{0, UTIME_OMIT}, modified};
    futimens(file.Number(), times);
}

/// Read where the system tells it: setting it to read it back would give any file that another thread makes
/// meanwhile the wrong mode.
mode_t CreationMask()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Umask:"))
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    }
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

} // namespace

/// The new content gathers in a draft, which takes the file's place if it can pass for it in every way, and
/// is copied into it otherwise.
struct SafeFile::Impl {
    bool Start(const std::string& path);
    void StartReplacement(const struct stat& old);
    void Put(std::string_view bytes)
    {
        ok = ok && draft && draft->file.Write(bytes);
        // Only a hint, so that the disk works while the next block is gathered. Errors show in the fsync.
        if (ok)
            sync_file_range(draft->file.Number(), 0, 0, SYNC_FILE_RANGE_WRITE);
    }
    void MakeDraft(const fs::path& directory, std::string_view tie, unsigned permissions, bool firstSave);
    bool Finish();
    bool Rename();
    bool OverwriteInPlace();

    unsigned permissionLimit = AnyPermissions;
    Whose whose = Whose::Jarvs;
    Links links = Links::Follow;
    fs::path target;
    std::optional<struct stat> old;
    std::optional<SaveRecord> record;
    std::optional<Draft> draft;
    std::string buffer;
    bool renames = true;
    /// A file that someone makes at a free name meanwhile is not Jarv's to replace.
    bool nameWasFree = false;
    bool ok = false;
};

bool SafeFile::Impl::Start(const std::string& path)
{
    std::error_code error;
    const std::optional<fs::path> followed =
        links == Links::Follow ? FollowLinks(path) : std::optional(fs::absolute(path, error));
    if (!followed || error)
        return false;
    target = *followed;

    // Asking by the given name leaves the system its say on which links may be followed.
    struct stat there;
    const bool exists =
        (links == Links::Follow ? stat(path.c_str(), &there) : lstat(path.c_str(), &there)) == 0;
    if (exists && (links == Links::Follow || IsOwnFile(there))) {
        if (S_ISREG(there.st_mode) && IsWritable(target))
            StartReplacement(there);
    } else if (exists ? !S_ISDIR(there.st_mode) : errno == ENOENT) {
        nameWasFree = !exists;
        // For its owner alone: a later start takes back only such a draft. It gets its mode as it is renamed.
        MakeDraft(target.parent_path(), FirstSaveTie(target), OwnerOnly, true);
    }
    return draft && draft->file.IsOpen();
}

/// The record of the save names each draft before it is made, so that a kill at any point leaves nothing that
/// a later start would not find.
void SafeFile::Impl::MakeDraft(const fs::path& directory, std::string_view tie, unsigned permissions,
                               bool firstSave)
{
    record.reset();
    draft.emplace(directory, tie, permissions, [this, firstSave](const fs::path& stem) {
        const SaveNote note{stem, target, whose, firstSave};
        if (record)
            record->Update(note);
        else
            record.emplace(note);
    });
}

void SafeFile::Impl::StartReplacement(const struct stat& status)
{
    old = status;
    MakeDraft(target.parent_path(), DraftTie(target, status, true), OwnerOnly, false);
    if (!draft->file.IsOpen()) {
        renames = false;
        const std::optional<fs::path> elsewhere = DraftDirectoryElsewhere();
        if (elsewhere)
            MakeDraft(*elsewhere, DraftTie(target, status, false), OwnerOnly, false);
        return;
    }
    renames = status.st_nlink == 1 && !HasAccessList(target) && !HasAccessList(draft->Path()) &&
              fchown(draft->file.Number(), status.st_uid, status.st_gid) == 0;
}

bool SafeFile::Impl::Finish()
{
    Put(buffer);
    if (!ok)
        return false;
    // The attributes only after the last write, which takes file capabilities away.
    if (renames && old)
        renames = CopyExtendedAttributes(target, draft->file.Number());
    if (fsync(draft->file.Number()) != 0 || !draft->file.Close())
        return false;
    return (renames && Rename()) || (old && OverwriteInPlace());
}

bool SafeFile::Impl::Rename()
{
    // Whoever may rename in the folder may have put a file of theirs at the draft's name.
    const Descriptor& content = draft->Content();
    if (!content.IsFileAt(draft->Path()) ||
        !(nameWasFree ? RenameToFreeName(AT_FDCWD, draft->Path().c_str(), target.c_str())
                      : std::rename(draft->Path().c_str(), target.c_str()) == 0))
        return false;
    draft->Keep();
    if (!content.IsFileAt(target))
        return false;
    // A draft is its owner's alone, or no later start would take it back. It gets the file's mode only in the
    // file's place: a kill before that leaves the whole new text, which only its owner can read. The text is
    // saved whatever becomes of the mode, which only its owner could fail to change.
    const mode_t permissions =
        (old ? old->st_mode & ALLPERMS : DEFFILEMODE & ~CreationMask()) & permissionLimit;
    if (permissions != OwnerOnly)
        fchmod(content.Number(), permissions);
    SyncDirectory(target.parent_path());
    return true;
}

bool SafeFile::Impl::OverwriteInPlace()
{
    const Descriptor file = OpenFileLookedAt(target, *old, O_RDWR);
    if (!file.IsOpen())
        return false;
    const unsigned permissions = old->st_mode & ALLPERMS & permissionLimit;
    if (permissions != (old->st_mode & ALLPERMS) && fchmod(file.Number(), permissions) != 0)
        return false;

    // Once secured, the old content stays until the new one is in place, for the next open to offer.
    Draft oldContent(*draft, DraftKind::Securing, OwnerOnly);
    if (!oldContent.file.IsOpen() || CopyContent(file, oldContent.file) != CopyResult::Copied ||
        !oldContent.file.Close() || !oldContent.Become(DraftKind::Secured, *draft))
        return false;
    SyncDirectory(oldContent.Path().parent_path());

    switch (CopyContent(draft->Content(), file)) {
    case CopyResult::Copied:
        return true;
    case CopyResult::Untouched:
        return false;
    case CopyResult::Failed:
        break;
    }
    // With a new time, the old content would be offered for a reload in place of the unsaved text.
    if (CopyContent(oldContent.Content(), file) == CopyResult::Copied) {
        RestoreTime(file, old->st_mtim);
    } else {
        oldContent.Keep();
        draft->Keep();
        if (record)
            record->Keep();
    }
    return false;
}

SafeFile::SafeFile(const std::string& path, unsigned permissionLimit, Whose whose, Links links)
    : impl_(std::make_unique<Impl>())
{
    SurviveSizeLimit();
    impl_->permissionLimit = permissionLimit | S_IRWXU;
    impl_->whose = whose;
    impl_->links = links;
    impl_->ok = impl_->Start(path);
}

SafeFile::~SafeFile() = default;

bool SafeFile::Ok() const
{
    return impl_->ok;
}

void SafeFile::Write(std::string_view bytes)
{
    if (impl_->buffer.size() + bytes.size() > SaveBlockSize) {
        impl_->Put(impl_->buffer);
        impl_->buffer.clear();
    }
    if (bytes.size() > SaveBlockSize)
        impl_->Put(bytes);
    else
        impl_->buffer += bytes;
}

bool SafeFile::Commit()
{
    impl_->ok = impl_->Finish();
    impl_->draft.reset();
    impl_->record.reset();
    return impl_->ok;
}

} // namespace jarv
