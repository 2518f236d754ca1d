#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace jarv {

/// Whose text a file holds. What a save of it that a kill cut short leaves behind is offered again where it
/// is the user's, and put right and removed at the next start where it is Jarv's own.
enum class Whose { Jarvs, Users };

/// What a save does with a symbolic link at the file's name. A file of the user's is written where its links
/// lead. A file in a folder of Jarv's own takes the place of whatever is at its name, which only it may be:
/// it is never written through a link, or over a file that is not Jarv's own, that someone put there.
enum class Links { Follow, Replace };

/// The one way to create or replace a file. Nothing happens to the old content before `Commit`, and unless
/// that succeeds the old content stays. Symbolic and hard links, mode, owner and extended attributes are
/// kept; a write-protected file is a failure.
class SafeFile {
public:
    static constexpr unsigned AnyPermissions = 07777;
    static constexpr unsigned OwnerOnly = 0600;

    /// Others get no permission on the file that is not in the limit, whether the file is new or not. Its
    /// owner can always read and write a new one.
    explicit SafeFile(const std::string& path, unsigned permissionLimit = AnyPermissions,
                      Whose whose = Whose::Jarvs, Links links = Links::Follow);
    /// Throws away what was not committed.
    ~SafeFile();

    /// False once anything has failed, the opening included.
    bool Ok() const;

    /// Buffered, so small pieces are cheap. A failure is kept for `Commit` to report.
    void Write(std::string_view bytes);

    /// True when all that was written is on the disk under the file's name.
    [[nodiscard]] bool Commit();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace jarv
