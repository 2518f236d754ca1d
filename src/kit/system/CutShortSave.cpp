#include "kit/system/CutShortSave.h"

#include "kit/system/Drafts.h"
#include "kit/system/FileSystem.h"
#include "kit/system/OwnFile.h"
#include "kit/system/SaveRecord.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jarv {
namespace {

namespace fs = std::filesystem;

/// A draft of Jarv's own, open: it is read through this, never by its name.
struct Member {
    fs::path path;
    DraftKind kind;
    Descriptor file;
};

/// The draft at that name, where it is Jarv's own. Anything else there is someone else's, and left alone.
std::optional<Member> OwnDraft(const fs::path& path, DraftKind kind)
{
    Descriptor file = OpenOwnFile(path, O_RDONLY);
    if (!file.IsOpen())
        return std::nullopt;
    return Member{path, kind, std::move(file)};
}

/// The drafts of one save, and the record of it that a later start would find.
class DraftGroup {
public:
    explicit DraftGroup(fs::path stem, bool firstSave) : stem_(std::move(stem)), firstSave_(firstSave) {}

    void Add(Member draft) { drafts_.push_back(std::move(draft)); }
    void Attach(SaveRecord::Left record)
    {
        firstSave_ = firstSave_ || record.note.firstSave;
        record_ = std::move(record);
    }

    const fs::path& Stem() const { return stem_; }
    bool IsFirstSave() const { return firstSave_; }
    bool IsEmpty() const { return drafts_.empty(); }

    const Member* Find(DraftKind kind) const
    {
        const auto draft = std::ranges::find(drafts_, kind, &Member::kind);
        return draft == drafts_.end() ? nullptr : &*draft;
    }
    /// The old content secured whole, whether or not it is being written back.
    const Member* Secured() const
    {
        const Member* returning = Find(DraftKind::Returning);
        return returning ? returning : Find(DraftKind::Secured);
    }

    /// Takes them all from the save, which holds the new draft's lock for as long as it runs.
    bool Lock()
    {
        std::ranges::sort(drafts_, {}, &Member::kind);
        return std::ranges::all_of(drafts_, [](const Member& draft) { return LockDraft(draft.file); });
    }

    /// Renames the secured content before it is written back, so that a later open knows the file for any
    /// mixture of the two whole texts.
    bool MarkReturning()
    {
        const auto draft = std::ranges::find(drafts_, DraftKind::Secured, &Member::kind);
        if (draft == drafts_.end())
            return Find(DraftKind::Returning) != nullptr;
        fs::path returning = DraftPath(stem_, DraftKind::Returning);
        if (!draft->file.IsFileAt(draft->path))
            return false;
        if (!RenameToFreeName(AT_FDCWD, draft->path.c_str(), returning.c_str()))
            return errno == EEXIST && CopyAsReturning();
        draft->path = std::move(returning);
        draft->kind = DraftKind::Returning;
        SyncDirectory(stem_.parent_path());
        return true;
    }

    /// The secured content goes first, so that a removal cut short leaves no doubt about the file behind.
    /// Someone else may have put a file at a name since it was found: that one stays.
    void Remove() const
    {
        for (auto draft = drafts_.rbegin(); draft != drafts_.rend(); ++draft) {
            if (draft->file.IsFileAt(draft->path))
                RemoveFile(draft->path);
        }
        SyncDirectory(stem_.parent_path());
        if (record_ && record_->lock.IsFileAt(record_->path))
            RemoveFile(record_->path);
    }

private:
    /// Where someone else has taken the name, both texts are copied to drafts of another stem, the former one
    /// named as returning. Only once both are whole there do these go, so that a kill on the way leaves one
    /// whole group to offer.
    bool CopyAsReturning()
    {
        const Member* fresh = Find(DraftKind::New);
        const Member* secured = Find(DraftKind::Secured);
        Draft newCopy(stem_.parent_path(), StemTie(stem_.filename().native()), SafeFile::OwnerOnly,
                      [](const fs::path&) {});
        if (!fresh || !secured || !newCopy.file.IsOpen() ||
            CopyContent(fresh->file, newCopy.file) != CopyResult::Copied)
            return false;
        Draft formerCopy(newCopy, DraftKind::Securing, SafeFile::OwnerOnly);
        if (!formerCopy.file.IsOpen() || CopyContent(secured->file, formerCopy.file) != CopyResult::Copied ||
            !formerCopy.Become(DraftKind::Returning, newCopy))
            return false;
        SyncDirectory(stem_.parent_path());
        Remove();
        newCopy.Keep();
        formerCopy.Keep();
        stem_ = newCopy.Stem();
        drafts_.clear();
        drafts_.push_back({newCopy.Path(), DraftKind::New, newCopy.Content().Duplicate()});
        drafts_.push_back({formerCopy.Path(), DraftKind::Returning, formerCopy.Content().Duplicate()});
        return true;
    }

    fs::path stem_;
    bool firstSave_;
    std::vector<Member> drafts_;
    std::optional<SaveRecord::Left> record_;
};

void GatherGroups(std::vector<DraftGroup>& groups, const fs::path& directory, const std::string& tie,
                  bool firstSave)
{
    if (tie.empty())
        return;
    for (const std::string& name : ListFiles(directory)) {
        const std::optional<DraftName> draft = ParseDraftName(name, tie);
        std::optional<Member> own = draft ? OwnDraft(directory / name, draft->kind) : std::nullopt;
        if (!own)
            continue;
        const fs::path stem = directory / draft->stem;
        auto group = std::ranges::find(groups, stem, &DraftGroup::Stem);
        if (group == groups.end())
            group = groups.insert(groups.end(), DraftGroup(stem, firstSave));
        group->Add(std::move(*own));
    }
}

DraftGroup GroupOf(const fs::path& stem, bool firstSave)
{
    DraftGroup group(stem, firstSave);
    for (const std::string& name : ListFiles(stem.parent_path())) {
        const std::optional<DraftKind> kind = DraftKindOf(name, stem.filename().native());
        if (std::optional<Member> own = kind ? OwnDraft(stem.parent_path() / name, *kind) : std::nullopt)
            group.Add(std::move(*own));
    }
    return group;
}

/// A file to look for drafts of: one that exists, or a free name in a folder that does.
struct Target {
    fs::path path;
    std::optional<struct stat> status;
};

std::optional<Target> TargetOf(const std::string& path)
{
    struct stat status;
    if (const std::optional<std::string> real = RealPath(path)) {
        if (stat(real->c_str(), &status) != 0 || !S_ISREG(status.st_mode))
            return std::nullopt;
        return Target{*real, status};
    }
    const fs::path name(path);
    const std::optional<std::string> folder = RealPath(name.has_parent_path() ? name.parent_path() : ".");
    if (!folder || lstat(path.c_str(), &status) == 0)
        return std::nullopt;
    return Target{fs::path(*folder) / name.filename(), std::nullopt};
}

/// The same name in the same folder, however the folder is reached.
bool SameEntry(const fs::path& a, const fs::path& b)
{
    return a.filename() == b.filename() && IsSameFile(a.parent_path(), b.parent_path());
}

/// Every group of drafts that a save of the file can have left: found by their names, beside the file and
/// elsewhere, and by the records of saves.
std::vector<DraftGroup> GroupsFor(const Target& target)
{
    std::vector<DraftGroup> groups;
    const fs::path folder = target.path.parent_path();
    if (target.status) {
        GatherGroups(groups, folder, DraftTie(target.path, *target.status, true), false);
        for (const fs::path& elsewhere : DraftDirectoriesElsewhere())
            GatherGroups(groups, elsewhere, DraftTie(target.path, *target.status, false), false);
    }
    GatherGroups(groups, folder, FirstSaveTie(target.path), true);
    for (SaveRecord::Left& record : SaveRecord::FindLeft()) {
        if (!SameEntry(record.note.target, target.path))
            continue;
        auto group = std::ranges::find(groups, record.note.stem, &DraftGroup::Stem);
        if (group == groups.end())
            group = groups.insert(groups.end(), GroupOf(record.note.stem, record.note.firstSave));
        group->Attach(std::move(record));
    }
    return groups;
}

enum class Holds { New, Former, Torn, Other };

/// Reads the file and the two drafts side by side. A save writes the new content from the start, over the
/// former one, and shortens the file to the new size last. While the former content is written back, the
/// file holds any mixture of the two, byte by byte.
Holds Compare(const Descriptor& target, const Member& fresh, const Member& former)
{
    const std::array<const Descriptor*, 3> files{&target, &fresh.file, &former.file};
    if (!std::ranges::all_of(files, &Descriptor::Rewind))
        return Holds::Other;
    const bool returning = former.kind == DraftKind::Returning;
    std::array<std::vector<char>, 3> blocks;
    std::array<std::int64_t, 3> sizes{};
    bool isNew = true, isFormer = true, isTorn = true, isMixed = returning, pastNew = false;
    for (bool more = true; more;) {
        more = false;
        std::array<std::size_t, 3> counts{};
        for (std::size_t file = 0; file < files.size(); ++file) {
            blocks[file].resize(SaveBlockSize);
            const std::optional<std::size_t> count = files[file]->Read(blocks[file]);
            if (!count)
                return Holds::Other;
            counts[file] = *count;
            sizes[file] += static_cast<std::int64_t>(*count);
            more = more || *count == SaveBlockSize;
        }
        for (std::size_t byte = 0; byte < counts[0]; ++byte) {
            const bool likeNew = byte < counts[1] && blocks[1][byte] == blocks[0][byte];
            const bool likeFormer = byte < counts[2] && blocks[2][byte] == blocks[0][byte];
            isNew = isNew && likeNew;
            isFormer = isFormer && likeFormer;
            pastNew = pastNew || !likeNew;
            isTorn = isTorn && (!pastNew || likeFormer);
            isMixed = isMixed && (likeNew || likeFormer);
        }
        if (!isNew && !isFormer && !isTorn && !isMixed)
            return Holds::Other;
    }
    const auto [size, newSize, formerSize] = sizes;
    if (isNew && size == newSize)
        return Holds::New;
    if (isFormer && size == formerSize)
        return Holds::Former;
    if ((isTorn && (pastNew ? size == formerSize : size >= formerSize)) || (isMixed && size >= formerSize))
        return Holds::Torn;
    return Holds::Other;
}

} // namespace

namespace {

struct CutShort {
    fs::path target;
    std::optional<struct stat> status;
    DraftGroup drafts;
    bool torn = false;
    bool unsaved = false;
};

bool HoldsText(const Member* draft)
{
    struct stat status;
    return draft && fstat(draft->file.Number(), &status) == 0 && status.st_size > 0;
}

/// What the drafts of one save mean for the file: a save that was cut short, or nothing. Those that mean
/// nothing are removed, unless they must stay.
std::optional<CutShort> Judge(const Target& target, DraftGroup& group)
{
    if (!group.Lock())
        return std::nullopt;
    const Member* fresh = group.Find(DraftKind::New);
    const Member* secured = group.Secured();
    const auto unsaved = [&] {
        return CutShort{.target = target.path, .drafts = std::move(group), .unsaved = true};
    };
    if (group.IsFirstSave()) {
        if (HoldsText(fresh))
            return unsaved();
        group.Remove();
        return std::nullopt;
    }
    // Until the old content is secured, nothing has been written to the file.
    if (!secured) {
        group.Remove();
        return std::nullopt;
    }
    // A secured content that lost its partner is nobody's to throw away.
    if (!fresh)
        return std::nullopt;
    if (!target.status)
        return unsaved();
    const Descriptor file = OpenFileLookedAt(target.path, *target.status, O_RDONLY);
    if (!file.IsOpen())
        return std::nullopt;
    const Holds holds = Compare(file, *fresh, *secured);
    // A file that holds the former content whole again, as it was being given back, is as it was asked.
    if (holds == Holds::New || (holds == Holds::Former && secured->kind == DraftKind::Returning)) {
        group.Remove();
        return std::nullopt;
    }
    return CutShort{.target = target.path,
                    .status = target.status,
                    .drafts = std::move(group),
                    .torn = holds == Holds::Torn};
}

/// A torn file of Jarv's own gets the whole content that was being written.
void PutRight(DraftGroup& group, const fs::path& target)
{
    const Member* fresh = group.Find(DraftKind::New);
    const Member* secured = group.Secured();
    struct stat status;
    if (fresh && secured && stat(target.c_str(), &status) == 0) {
        const Descriptor file = OpenFileLookedAt(target, status, O_RDWR);
        if (file.IsOpen() && Compare(file, *fresh, *secured) == Holds::Torn &&
            CopyContent(fresh->file, file) != CopyResult::Copied)
            return;
    }
    group.Remove();
}

} // namespace

struct CutShortSave::Impl {
    CutShort save;
};

std::vector<CutShortSave> CutShortSave::Find(const std::string& path)
{
    std::vector<CutShortSave> saves;
    const std::optional<Target> target = TargetOf(path);
    if (!target)
        return saves;
    for (DraftGroup& group : GroupsFor(*target)) {
        if (std::optional<CutShort> save = Judge(*target, group))
            saves.push_back(CutShortSave(std::make_unique<Impl>(Impl{std::move(*save)})));
    }
    return saves;
}

std::vector<std::string> CutShortSave::Sweep()
{
    std::vector<std::string> offered;
    for (SaveRecord::Left& record : SaveRecord::FindLeft()) {
        const SaveNote note = record.note;
        {
            DraftGroup group = GroupOf(note.stem, note.firstSave);
            group.Attach(std::move(record));
            if (!group.Lock())
                continue;
            if (group.IsEmpty() || note.whose == Whose::Jarvs) {
                PutRight(group, note.target);
                continue;
            }
        }
        if (std::ranges::find(offered, note.target.native()) == offered.end() && !Find(note.target).empty())
            offered.push_back(note.target);
    }
    return offered;
}

CutShortSave::CutShortSave(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
CutShortSave::CutShortSave(CutShortSave&&) noexcept = default;
CutShortSave& CutShortSave::operator=(CutShortSave&&) noexcept = default;
CutShortSave::~CutShortSave() = default;

bool CutShortSave::IsTorn() const
{
    return impl_->save.torn;
}

bool CutShortSave::IsUnsaved() const
{
    return impl_->save.unsaved;
}

const Descriptor& CutShortSave::UnsavedText() const
{
    return impl_->save.drafts.Find(DraftKind::New)->file;
}

bool CutShortSave::Restore(Content content)
{
    // The file may have been replaced while the user was asked.
    CutShort& save = impl_->save;
    if (!save.status)
        return false;
    const Descriptor file = OpenFileLookedAt(save.target, *save.status, O_RDWR);
    if (!file.IsOpen() || (content == Content::Former && !save.drafts.MarkReturning()))
        return false;
    const Member* source = content == Content::New ? save.drafts.Find(DraftKind::New) : save.drafts.Secured();
    SurviveSizeLimit();
    if (CopyContent(source->file, file) != CopyResult::Copied)
        return false;
    Discard();
    return true;
}

void CutShortSave::Discard()
{
    impl_->save.drafts.Remove();
}

} // namespace jarv
