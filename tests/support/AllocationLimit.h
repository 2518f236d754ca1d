#pragma once

#include <cstddef>
#include <optional>

namespace jarv::test {

/// While it lives, `operator new` fails as when memory runs out: once, after as many allocations as it is
/// told, or for every request of at least a size.
class AllocationLimit {
public:
    struct Failing {
        std::optional<long> after;           ///< Allocations that still succeed before the one that fails.
        std::optional<std::size_t> fromSize; ///< Requests of this size or more fail.
    };

    explicit AllocationLimit(Failing failing);
    ~AllocationLimit();
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

    /// How many requests it has refused.
    int Refused() const;
};

} // namespace jarv::test
