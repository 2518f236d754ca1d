#include "kit/system/CutShortSave.h"

#include "kit/system/Drafts.h"
#include "kit/system/FileSystem.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jarv {
namespace {

namespace fs = std::filesystem;

/// The drafts of one save.
class DraftGroup {
public:
    void Add(fs::path path, DraftKind kind) { drafts_.push_back({std::move(path), kind, Descriptor()}); }

    std::optional<fs::path> Find(DraftKind kind) const
    {
        const auto draft = std::ranges::find(drafts_, kind, &Member::kind);
        return draft == drafts_.end() ? std::nullopt : std::optional(draft->path);
    }

    /// Takes them all from the save, which holds the new draft's lock for as long as it runs.
    bool Lock()
    {
        std::ranges::sort(drafts_, {}, &Member::kind);
        return std::ranges::all_of(drafts_, [](Member& draft) {
            draft.lock = Descriptor::Open(draft.path, O_RDONLY);
            return LockDraft(draft.lock);
        });
    }

    /// The secured content goes first, so that a removal cut short leaves no doubt about the file behind.
    void Remove() const
    {
        std::ranges::for_each(drafts_ | std::views::reverse,
                              [](const Member& draft) { RemoveFile(draft.path); });
        SyncDirectory(drafts_.front().path.parent_path());
    }

private:
    struct Member {
        fs::path path;
        DraftKind kind;
        Descriptor lock;
    };

    std::vector<Member> drafts_;
};

std::vector<DraftGroup> GroupsIn(const fs::path& directory, const std::string& tie)
{
    std::map<std::string, DraftGroup> groups;
    for (const std::string& name : ListFiles(directory)) {
        if (const std::optional<DraftName> draft = ParseDraftName(name, tie))
            groups[draft->stem].Add(directory / name, draft->kind);
    }
    std::vector<DraftGroup> found;
    for (auto& [stem, group] : groups)
        found.push_back(std::move(group));
    return found;
}

/// The directories where the drafts of a save of the file can be, and whether they are beside it.
std::vector<std::pair<fs::path, bool>> DraftDirectories(const fs::path& target)
{
    std::vector<std::pair<fs::path, bool>> directories{{target.parent_path(), true}};
    if (access(target.parent_path().c_str(), W_OK | X_OK) != 0)
        directories.emplace_back(DraftDirectoryElsewhere(), false);
    return directories;
}

enum class Holds { New, Former, Torn, Other };

/// Reads the file and the two drafts side by side. A save writes the new content from the start, over the
/// former one, and shortens the file to the new size last.
Holds Compare(const fs::path& target, const fs::path& fresh, const fs::path& former)
{
    const std::array files{Descriptor::Open(target, O_RDONLY), Descriptor::Open(fresh, O_RDONLY),
                           Descriptor::Open(former, O_RDONLY)};
    std::array<std::vector<char>, 3> blocks;
    std::array<std::int64_t, 3> sizes{};
    bool isNew = true, isFormer = true, isTorn = true, pastNew = false;
    for (bool more = true; more;) {
        more = false;
        std::array<std::size_t, 3> counts{};
        for (std::size_t file = 0; file < files.size(); ++file) {
            blocks[file].resize(SaveBlockSize);
            const std::optional<std::size_t> count = files[file].Read(blocks[file]);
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
        }
        if (!isNew && !isFormer && !isTorn)
            return Holds::Other;
    }
    const auto [size, newSize, formerSize] = sizes;
    if (isNew && size == newSize)
        return Holds::New;
    if (isFormer && size == formerSize)
        return Holds::Former;
    if (isTorn && (pastNew ? size == formerSize : size >= formerSize))
        return Holds::Torn;
    return Holds::Other;
}

} // namespace

struct CutShortSave::Impl {
    fs::path target;
    struct stat status;
    DraftGroup drafts;
    bool torn = false;
};

std::vector<CutShortSave> CutShortSave::Find(const std::string& path)
{
    std::vector<CutShortSave> saves;
    const std::optional<std::string> target = RealPath(path);
    struct stat status;
    if (!target || stat(target->c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return saves;

    for (const auto& [directory, besideIt] : DraftDirectories(*target)) {
        for (DraftGroup& group : GroupsIn(directory, DraftTie(*target, status, besideIt))) {
            if (!group.Lock())
                continue;
            const std::optional<fs::path> fresh = group.Find(DraftKind::New);
            const std::optional<fs::path> secured = group.Find(DraftKind::Secured);
            // Until the old content is secured, nothing has been written to the file.
            if (!secured) {
                group.Remove();
                continue;
            }
            // A secured content that lost its partner is nobody's to throw away.
            if (!fresh)
                continue;
            const Holds holds = Compare(*target, *fresh, *secured);
            if (holds == Holds::New) {
                group.Remove();
                continue;
            }
            saves.push_back(CutShortSave(std::make_unique<Impl>(Impl{.target = *target,
                                                                     .status = status,
                                                                     .drafts = std::move(group),
                                                                     .torn = holds == Holds::Torn})));
        }
    }
    return saves;
}

CutShortSave::CutShortSave(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
CutShortSave::CutShortSave(CutShortSave&&) noexcept = default;
CutShortSave& CutShortSave::operator=(CutShortSave&&) noexcept = default;
CutShortSave::~CutShortSave() = default;

bool CutShortSave::IsTorn() const
{
    return impl_->torn;
}

bool CutShortSave::Restore(Content content)
{
    // The file may have been replaced while the user was asked.
    struct stat now;
    if (stat(impl_->target.c_str(), &now) != 0 || now.st_dev != impl_->status.st_dev ||
        now.st_ino != impl_->status.st_ino)
        return false;
    const DraftKind source = content == Content::New ? DraftKind::New : DraftKind::Secured;
    SurviveSizeLimit();
    if (!CopyContent(*impl_->drafts.Find(source), impl_->target))
        return false;
    Discard();
    return true;
}

void CutShortSave::Discard()
{
    impl_->drafts.Remove();
}

} // namespace jarv
