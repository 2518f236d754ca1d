#pragma once

#include "kit/system/Descriptor.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct stat;

namespace jarv {

/// How much a save and the look at what a save left behind read or write at once.
constexpr std::size_t SaveBlockSize = 1024 * 1024;

/// What a draft holds on the way of a save: the file's new content, its old one while it is being secured,
/// and its old one secured whole. A secured draft means that the file itself may have been written since;
/// a returning one, that it is being written back over the file, which holds any mixture of the two then.
enum class DraftKind { New, Securing, Secured, Returning };

/// A hidden file of a save, removed again unless it is kept. Its name ties it to the file that the save is
/// for, so that the next open of that file can find what a save cut short left behind, and holds a part that
/// nobody can work out beforehand, so that nobody can put a file at it first. It is locked for as long as it
/// lives, which tells every instance that its save is still going on.
class Draft {
public:
    /// Told the stem of each name before a file of it is made, so that a record of the save can name it
    /// first.
    using Announce = std::function<void(const std::filesystem::path& stem)>;

    Draft(const std::filesystem::path& directory, std::string_view tie, unsigned permissions,
          const Announce& announce);
    /// Another draft of the same save, beside this one. Where someone else has taken its name, the save's
    /// drafts move to another stem first.
    Draft(Draft& sibling, DraftKind kind, unsigned permissions);
    ~Draft();
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    /// The path that the names of all the drafts of its save begin with.
    std::filesystem::path Stem() const { return path_.parent_path() / stem_; }
    /// Renames it after what it holds now, while its name leads to it. Where someone else has taken the new
    /// name, it and its sibling move to another stem first.
    bool Become(DraftKind kind, Draft& sibling);
    void Keep() { remove_ = false; }

    /// What it is written through, and may be closed.
    Descriptor file;
    /// Open for as long as the draft lives, whatever happens to its name: what it holds is read back through
    /// this, and never by opening the name again.
    const Descriptor& Content() const { return content_; }

private:
    bool Claim(bool wait);
    /// Moves it to a stem that the record of its save names first.
    bool MoveToNewStem();
    bool MoveTo(const std::string& stem);

    Announce announce_;
    std::filesystem::path path_;
    std::string start_;
    std::string stem_;
    DraftKind kind_ = DraftKind::New;
    Descriptor content_;
    bool remove_ = false;
};

/// Where drafts went when the file's own directory took no new files: the folders of this user's alone, which
/// every start shares, that are there.
std::vector<std::filesystem::path> DraftDirectoriesElsewhere();
/// The first of those folders that can be had, made where it is missing.
std::optional<std::filesystem::path> DraftDirectoryElsewhere();

/// What the names of the drafts for that file begin with, in a directory beside it or elsewhere. It stands
/// for the file's name and its inode, and outside its own directory for its device too.
std::string DraftTie(const std::filesystem::path& target, const struct stat& status, bool besideIt);
/// The same for a file that does not exist yet: it stands for the name and for the directory.
std::string FirstSaveTie(const std::filesystem::path& target);

/// Whether a name is one that a save gives the stem of its drafts: the prefix, a tie and a part of its own.
bool IsDraftStem(std::string_view name);
/// The tie in such a name.
std::string StemTie(std::string_view name);

/// What a draft whose name begins with the tie holds, and the name that its other drafts share.
struct DraftName {
    std::string stem;
    DraftKind kind = DraftKind::New;
};
std::optional<DraftName> ParseDraftName(std::string_view name, std::string_view tie);
/// What a draft of the save whose drafts share that stem holds.
std::optional<DraftKind> DraftKindOf(std::string_view name, std::string_view stem);

/// The name of a draft of that kind of the save whose drafts share the stem.
std::filesystem::path DraftPath(const std::filesystem::path& stem, DraftKind kind);

/// The file that was looked at, opened without waiting on a pipe or a device that was put in its place since:
/// nothing when the name no longer leads to that regular file. The flags are those of open(2).
Descriptor OpenFileLookedAt(const std::filesystem::path& path, const struct stat& status, int flags);

/// Takes the lock of a draft that no running save holds. Where the file system has no locks, nobody can tell.
bool LockDraft(const Descriptor& draft);

/// A write beyond the file size limit must fail, not end the program.
void SurviveSizeLimit();

enum class CopyResult { Copied, Untouched, Failed };

/// Gives the target the whole content of the source, from the start of each, durably. It is shortened last,
/// so that the room of its old content is never given up while that might have to go back. Untouched when
/// it failed before a byte of the target was written.
CopyResult CopyContent(const Descriptor& source, const Descriptor& target);

/// Makes the names in a directory durable, where the file system can do that.
void SyncDirectory(const std::filesystem::path& directory);

} // namespace jarv
