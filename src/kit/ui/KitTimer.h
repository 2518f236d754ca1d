#pragma once

#include <functional>
#include <memory>

namespace jarv {

/// Calls a function at an interval for as long as it lives. The function may destroy the timer.
class KitTimer {
public:
    KitTimer(int milliseconds, std::function<void()> tick);
    ~KitTimer();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace jarv
