#include "kit/system/MemoryReserve.h"

#include <atomic>
#include <cstdlib>

#include <sys/mman.h>

namespace jarv {
namespace {

// Made and renewed by the main thread, but given back by whichever thread runs out of memory.
MemoryReserve* reserve = nullptr;
std::size_t reserveSize = 0;
std::atomic<void*> reserved{nullptr};
std::atomic<bool> unreported{false};

/// Straight from the system, so that giving it back makes room for any kind of allocation.
void* Map(std::size_t size)
{
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return memory == MAP_FAILED ? nullptr : memory;
}

void Unmap(void* memory, std::size_t size)
{
    if (memory)
        munmap(memory, size);
}

/// For an allocation that failed; it needs no memory itself.
bool GiveBackReserve() noexcept
{
    void* memory = reserved.exchange(nullptr);
    if (!memory)
        return false;
    Unmap(memory, reserveSize);
    unreported = true;
    return true;
}

} // namespace

MemoryReserve::MemoryReserve(std::size_t size) : previous_(std::get_new_handler())
{
    reserve = this;
    reserveSize = size;
    reserved = Map(size);
    std::set_new_handler(GiveBack);
}

MemoryReserve::~MemoryReserve()
{
    std::set_new_handler(previous_);
    Unmap(reserved.exchange(nullptr), reserveSize);
    reserve = nullptr;
}

bool MemoryReserve::TakeUnreportedShortage()
{
    return unreported.exchange(false);
}

void MemoryReserve::Renew()
{
    if (!reserve || reserved.load())
        return;
    void* room = Map(2 * reserveSize);
    if (!room)
        return;
    Unmap(room, 2 * reserveSize);
    void* memory = Map(reserveSize);
    void* none = nullptr;
    if (!reserved.compare_exchange_strong(none, memory))
        Unmap(memory, reserveSize);
    unreported = false;
}

bool MemoryReserve::IsGivenBack()
{
    return reserve && !IsHeld();
}

bool MemoryReserve::IsHeld()
{
    return reserved.load() != nullptr;
}

void MemoryReserve::GiveBack()
{
    if (GiveBackReserve())
        return;
    if (reserve && reserve->previous_)
        reserve->previous_();
    else
        throw std::bad_alloc{};
}

} // namespace jarv

#ifndef JARV_SANITIZE
// The toolkit does not survive a `malloc` that fails, so a failing one gets the reserve too, as `new` does.
// These stand in front of the C library's own; the sanitizers put theirs there instead.

extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);

void* malloc(std::size_t size) noexcept
{
    void* memory = __libc_malloc(size);
    return memory || !jarv::GiveBackReserve() ? memory : __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept
{
    void* memory = __libc_calloc(count, size);
    std::size_t total = 0;
    if (memory || __builtin_mul_overflow(count, size, &total) || !jarv::GiveBackReserve())
        return memory;
    return __libc_calloc(count, size);
}

void* realloc(void* memory, std::size_t size) noexcept
{
    // Of zero bytes, it frees what it is given and answers null.
    void* moved = __libc_realloc(memory, size);
    return moved || size == 0 || !jarv::GiveBackReserve() ? moved : __libc_realloc(memory, size);
}

} // extern "C"
#endif
