#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace jarv {

/// Memory held back for the moment when an allocation fails. It is given back then, and the allocation tried
/// again; only when that fails too does it throw. So there is room to abandon the work that asked, to say
/// so, and to save. There is one, for the life of the program.
class MemoryReserve {
public:
    explicit MemoryReserve(std::size_t size);
    /// Puts back the handler that was there before.
    ~MemoryReserve();
    MemoryReserve(const MemoryReserve&) = delete;
    MemoryReserve& operator=(const MemoryReserve&) = delete;

    /// True once after the reserve was given back for an allocation that did not throw.
    static bool TakeUnreportedShortage();
    /// Takes the reserve again, if it is gone and memory allows.
    static void Renew();
    /// Gives it back for good: for the last writes of a program that cannot go on.
    static void Release();

private:
    static void GiveBack();

    std::size_t size_;
    std::unique_ptr<char[]> memory_;
    std::new_handler previous_;
    bool unreported_ = false;
};

} // namespace jarv
