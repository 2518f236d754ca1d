#pragma once

#include <memory>

namespace jarv::test {

/// Counts the paint events that reach any window while it lives: one for each window that is repainted.
class PaintCounter {
public:
    PaintCounter();
    ~PaintCounter();
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;

    int Count() const;

private:
    class Filter;
    std::unique_ptr<Filter> filter_;
};

} // namespace jarv::test
