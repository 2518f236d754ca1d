#pragma once

namespace jarv::qt {

/// Moves the clock ahead to the next tick of a `KitTimer`, but no further than the limit, and lets the timers
/// tick that are then due. Gives the milliseconds that it moved.
int SkipToNextTick(int limit);

} // namespace jarv::qt
