/*
 * Confines the calling process to one temporary folder and keeps a journal there that can be read
 * after the process has died. LockIn combines a Landlock rule set, a seccomp filter and a signal
 * handler, and cannot be undone. Each Note writes a line straight to the file and restarts the
 * alarm, whose signal aborts a process that has gone silent. So the time limit starts with the
 * first note, not with LockIn.
 */
#include "support/monkey/Enclosure.h"

#include "support/Sandbox.h"

#include <csignal>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/landlock.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace jarv::test {
namespace {

constexpr unsigned PatienceSeconds = 60;
constexpr const char* JournalName = "/journal";

constexpr std::uint64_t Changes = LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR |
                                  LANDLOCK_ACCESS_FS_REMOVE_FILE | LANDLOCK_ACCESS_FS_MAKE_DIR |
                                  LANDLOCK_ACCESS_FS_MAKE_REG | LANDLOCK_ACCESS_FS_MAKE_SOCK |
                                  LANDLOCK_ACCESS_FS_MAKE_SYM;

bool Allow(long rules, const char* path, std::uint64_t access)
{
    // The descriptor only names the place and can be closed once the rule is added. If the path
    // cannot be opened, it is -1 and adding the rule fails.
    const landlock_path_beneath_attr rule{access, open(path, O_PATH | O_CLOEXEC)};
    const bool added = syscall(SYS_landlock_add_rule, rules, LANDLOCK_RULE_PATH_BENEATH, &rule, 0) == 0;
    close(rule.parent_fd);
    return added;
}

bool ConfineTo(const std::string& folder)
{
    // Landlock restricts just the kinds of access listed here, so reading stays possible
    // everywhere. Execution is listed but granted by no rule, which forbids it in the folder too.
    const landlock_ruleset_attr forbidden{Changes | LANDLOCK_ACCESS_FS_EXECUTE};
    const long rules = syscall(SYS_landlock_create_ruleset, &forbidden, sizeof forbidden, 0);
    const bool confined = Allow(rules, folder.c_str(), Changes) &&
                          Allow(rules, "/dev/null", LANDLOCK_ACCESS_FS_WRITE_FILE) &&
                          syscall(SYS_landlock_restrict_self, rules, 0) == 0;
    close(static_cast<int>(rules));
    return confined;
}

/// A fork could start nothing anyway, but it is slow, and leaves every page of memory slow to write to.
bool ForbidForks()
{
    // Calls other than clone jump to the last line and are allowed. A clone with CLONE_VM, as for
    // a new thread, skips the refusal; one without it, as for a fork, fails with EACCES.
    sock_filter code[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_clone, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args)),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, CLONE_VM, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EACCES),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{std::size(code), code};
    return prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

void WriteLine(int descriptor, std::string_view line)
{
    if (write(descriptor, line.data(), line.size()) < 0 || write(descriptor, "\n", 1) < 0)
        std::abort();
}

} // namespace

bool Enclosure::IsAvailable()
{
    // With this flag the call creates nothing and returns the version of Landlock, or -1 where
    // there is none.
    return syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION) > 0;
}

Enclosure::Enclosure()
    : folder_(MakeTemporaryFolder()),
      journal_(open((folder_ + JournalName).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600))
{
}

Enclosure::~Enclosure()
{
    close(journal_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void Enclosure::LockIn() const
{
    // The kernel demands no_new_privs of an unprivileged process before it accepts either
    // restriction, so this comes first.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || !ConfineTo(folder_) || !ForbidForks())
        GiveUp("cannot lock the process in");
    // MakeTemporaryFolder asks for the temporary folder of the system, which is this one from now
    // on.
    setenv("TMPDIR", folder_.c_str(), 1);
    std::signal(SIGALRM, [](int) { GiveUp("the process hangs"); });
}

void Enclosure::Note(std::string_view line) const
{
    WriteLine(journal_, line);
    // Replaces the alarm still pending from the note before.
    alarm(PatienceSeconds);
}

std::string Enclosure::LastNotes(int count) const
{
    std::deque<std::string> lines;
    std::ifstream journal(folder_ + JournalName);
    for (std::string line; std::getline(journal, line);) {
        lines.push_back(line);
        // With a count of 3, the fourth line pushes out the first, so only the wanted lines are in
        // memory.
        if (std::ssize(lines) > count)
            lines.pop_front();
    }

    std::string notes;
    for (const std::string& line : lines)
        notes += line + '\n';
    return notes;
}

void GiveUp(std::string_view reason)
{
    WriteLine(STDERR_FILENO, reason);
    std::abort();
}

} // namespace jarv::test
