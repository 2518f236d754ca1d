#include "kit/system/Clock.h"

#include <chrono>

namespace jarv {
namespace {

std::int64_t advance = 1;

} // namespace

std::int64_t Milliseconds()
{
    const auto elapsed = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() + advance;
}

void AdvanceClock(std::int64_t milliseconds)
{
    advance += milliseconds;
}

std::tm LocalTime(std::time_t moment)
{
    // localtime_r need not notice by itself that the time zone has changed.
    tzset();
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}

} // namespace jarv
