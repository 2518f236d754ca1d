/*
 * Makes allocations fail on purpose and watches how the reserve answers. A failure spends the
 * reserve and leaves a shortage to report; a further failure throws until the reserve is renewed.
 * The state is reached through static calls, so each test makes its own reserve and lets it go at
 * the end.
 */
#include "kit/system/MemoryReserve.h"

#include "support/AllocationLimit.h"
#include "support/Limits.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace jarv {
namespace {

using test::AddressSpaceLimit;
using test::AllocationLimit;

constexpr std::size_t ReserveSize = 16 << 20;

// Kept where the compiler cannot see that nobody uses them, so that each allocation takes place.
std::unique_ptr<int> kept;
std::vector<char> keptBytes;
void* keptMemory = nullptr;

// True means that an allocation was refused and still succeeded in the end, since `make_unique`
// would otherwise have thrown before the return.
bool AllocateWithTheNextFailing()
{
    const AllocationLimit limit{{.after = 0}};
    kept = std::make_unique<int>(1);
    return limit.Refused() > 0;
}

TEST(MemoryReserve, AnAllocationThatFailsGetsTheReserveAndOnlyThenThrows)
{
    const MemoryReserve reserve(1 << 16);
    EXPECT_TRUE(AllocateWithTheNextFailing());
    EXPECT_TRUE(MemoryReserve::TakeUnreportedShortage());
    // Taking the report clears it, so one shortage is told once.
    EXPECT_FALSE(MemoryReserve::TakeUnreportedShortage());

    EXPECT_THROW(AllocateWithTheNextFailing(), std::bad_alloc);

    MemoryReserve::Renew();
    EXPECT_TRUE(AllocateWithTheNextFailing());
    const AllocationLimit limit{{.fromSize = 1 << 20}};
    EXPECT_THROW(keptBytes.resize(1 << 20), std::bad_alloc);
}

TEST(MemoryReserve, AMallocThatFailsGetsTheReserveAsNewDoes)
{
    if (!AddressSpaceLimit::CanBeSet)
        GTEST_SKIP() << "the address space cannot be limited here";
    const MemoryReserve reserve(ReserveSize);
    {
        const AddressSpaceLimit limit{1 << 20};
        // Asks for 8 MiB, half of the 16 MiB reserve, so giving that up makes enough room. The
        // result is checked after the limit has ended, when the checks can allocate freely again.
        keptMemory = std::malloc(ReserveSize / 2);
    }
    EXPECT_NE(keptMemory, nullptr);
    EXPECT_TRUE(MemoryReserve::TakeUnreportedShortage());
    std::free(keptMemory);
}

TEST(MemoryReserve, IsTakenBackOnlyWhereAsMuchAgainIsFreeBeyondIt)
{
    if (!AddressSpaceLimit::CanBeSet)
        GTEST_SKIP() << "the address space cannot be limited here";
    const MemoryReserve reserve(ReserveSize);
    EXPECT_TRUE(MemoryReserve::IsHeld());
    {
        const AddressSpaceLimit limit{1 << 20};
        EXPECT_TRUE(AllocateWithTheNextFailing());
        EXPECT_FALSE(MemoryReserve::IsHeld());
        // Under the limit the memory just given up may be free, but not as much again beyond it,
        // so renewing must leave the reserve unheld.
        MemoryReserve::Renew();
        EXPECT_FALSE(MemoryReserve::IsHeld());
    }
    MemoryReserve::Renew();
    EXPECT_TRUE(MemoryReserve::IsHeld());
}

TEST(MemoryReserve, PutsBackTheHandlerThatWasThere)
{
    const std::new_handler before = std::get_new_handler();
    {
        const MemoryReserve reserve(1 << 16);
        EXPECT_NE(std::get_new_handler(), before);
    }
    EXPECT_EQ(std::get_new_handler(), before);
}

} // namespace
} // namespace jarv
