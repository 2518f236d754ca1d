/*
 * Replaces the global `operator new` and `operator delete` with versions on `malloc` and `free`
 * that can be told to fail. The allocating operators end in `Allocate`, which asks the one shared
 * `limit`. An `AllocationLimit` holds no data of its own but switches that state on and off, so a
 * second one takes over from the first.
 */
#include "support/AllocationLimit.h"

#include <cstdlib>
#include <new>

namespace jarv::test {
namespace {

struct Limit {
    bool active = false;
    AllocationLimit::Failing failing;
    int refused = 0;

    bool Refuses(std::size_t size)
    {
        if (!active)
            return false;
        const bool tooLarge = failing.fromSize && size >= *failing.fromSize;
        // Counts down on requests that are too large as well. With `after` at 2, two requests
        // pass, the third finds 0 and is refused, and the counter is then negative, so later ones
        // pass.
        const bool due = failing.after && (*failing.after)-- == 0;
        refused += tooLarge || due;
        return tooLarge || due;
    }
};

// Its initial values are constants, so allocations made before `main` already find it inactive.
Limit limit;

/// As the standard says: a failure calls the handler, which may make room for another try, or throw.
void* Allocate(std::size_t size)
{
    for (;;) {
        // `malloc(0)` may return null, which would look like a failure, so at least one byte is
        // requested. Each new try asks the limit again.
        if (void* memory = limit.Refuses(size) ? nullptr : std::malloc(size == 0 ? 1 : size))
            return memory;
        const std::new_handler handler = std::get_new_handler();
        if (!handler)
            throw std::bad_alloc{};
        handler();
    }
}

} // namespace

AllocationLimit::AllocationLimit(Failing failing)
{
    limit = {true, failing, 0};
}

AllocationLimit::~AllocationLimit()
{
    // The count of refusals stays until the next limit resets it.
    limit.active = false;
}

int AllocationLimit::Refused() const
{
    return limit.refused;
}

} // namespace jarv::test

// The whole test program allocates through these, so that a limit can make any allocation fail.

void* operator new(std::size_t size)
{
    return jarv::test::Allocate(size);
}

void* operator new[](std::size_t size)
{
    return jarv::test::Allocate(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return jarv::test::Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return operator new(size, std::nothrow);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
