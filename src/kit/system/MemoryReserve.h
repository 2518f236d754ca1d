#pragma once

#include <cstddef>
#include <new>

namespace jarv {

/// Memory held back for the moment when an allocation fails, `malloc` in the toolkit as well as `new`. It is
/// given back then, and the allocation tried again; only when that fails too does it fail. So there is room
/// to abandon the work that asked, to say so, and to save. There is one, for the life of the program.
class MemoryReserve {
public:
    explicit MemoryReserve(std::size_t size);
    /// Puts back the handler that was there before.
    ~MemoryReserve();
    MemoryReserve(const MemoryReserve&) = delete;
    MemoryReserve& operator=(const MemoryReserve&) = delete;

    /// True once after the reserve was given back for an allocation that did not fail.
    static bool TakeUnreportedShortage();
    /// Takes the reserve again, if it is gone and as much again is free beyond it: the rest of the program
    /// is not to be left short by it.
    static void Renew();
    static bool IsHeld();
    /// While there is a reserve, and it has been given back and not taken again.
    static bool IsGivenBack();

private:
    static void GiveBack();

    std::new_handler previous_;
};

} // namespace jarv
