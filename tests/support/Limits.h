#pragma once

#include "kit/system/SafeFile.h"

#include <csignal>
#include <fstream>
#include <string>
#include <string_view>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace jarv::test {

/// While it lives, no file grows beyond a size: writing fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous_);
        const rlimit limit{bytes, previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &previous_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
};

/// While it lives, the program can take only so much more address space than it has, as under `prlimit --as`:
/// beyond that, allocations fail.
class AddressSpaceLimit {
public:
#ifdef JARV_SANITIZE
    static constexpr bool CanBeSet = false; ///< The sanitizers' shadow memory needs more than any such limit.
#else
    static constexpr bool CanBeSet = true;
#endif

    explicit AddressSpaceLimit(rlim_t room)
    {
        getrlimit(RLIMIT_AS, &previous_);
        rlim_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlimit limit{pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + room, previous_.rlim_max};
        setrlimit(RLIMIT_AS, &limit);
    }
    ~AddressSpaceLimit()
    {
        setrlimit(RLIMIT_AS, &previous_);
    }
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

private:
    rlimit previous_{};
};

enum class KillWhile { Drafting, Committing };

/// Saves in a child process, which is killed as a user would kill it, at the moment that a file the save
/// writes reaches a size: while the new content is drafted, or after that, while it is committed. True when
/// it died so.
inline bool SaveKilledAtSize(const std::string& path, std::string_view content, rlim_t bytes, KillWhile when,
                             Whose whose = Whose::Jarvs)
{
    const pid_t child = fork();
    if (child == 0) {
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        SafeFile file(path, SafeFile::AnyPermissions, whose);
        const auto limit = [bytes] {
            rlimit size{};
            getrlimit(RLIMIT_FSIZE, &size);
            size.rlim_cur = bytes;
            setrlimit(RLIMIT_FSIZE, &size);
            std::signal(SIGXFSZ, SIG_DFL);
        };
        if (when == KillWhile::Drafting)
            limit();
        file.Write(content);
        if (when == KillWhile::Committing)
            limit();
        _exit(file.Commit() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

} // namespace jarv::test
