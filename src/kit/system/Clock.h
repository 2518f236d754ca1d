#pragma once

#include <cstdint>
#include <ctime>

namespace jarv {

/// Milliseconds on a clock that never runs backwards. Always above 0.
std::int64_t Milliseconds();

/// Moves that clock ahead, as if the time had passed.
void AdvanceClock(std::int64_t milliseconds);

/// A moment in the user's time zone.
std::tm LocalTime(std::time_t moment);

} // namespace jarv
