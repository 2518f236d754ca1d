#pragma once

#include <string>
#include <string_view>

namespace jarv::test {

/// A temporary folder to lock a process into, with a journal that outlasts the crash of that process.
class Enclosure {
public:
    /// It takes a kernel with Landlock.
    static bool IsAvailable();

    Enclosure();
    ~Enclosure();
    Enclosure(const Enclosure&) = delete;
    Enclosure& operator=(const Enclosure&) = delete;

    /// For good: the process can then start no program and write nowhere else. Sandboxes are made inside.
    void LockIn() const;

    /// Adds a line to the journal. A process that then adds none for a minute hangs, and is aborted.
    void Note(std::string_view line) const;
    std::string LastNotes(int count) const;

private:
    std::string folder_;
    int journal_;
};

/// Says why, and aborts the process.
[[noreturn]] void GiveUp(std::string_view reason);

} // namespace jarv::test
