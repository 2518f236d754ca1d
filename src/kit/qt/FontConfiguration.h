#pragma once

#include <thread>

namespace jarv::qt {

/// Starts reading the desktop's font configuration on a thread of its own, so that it is done by the time the
/// first text is measured instead of holding that up. Call it before Qt's application is made, and let the
/// thread end as soon as that is done: only then may the environment change again. It may start nothing.
std::jthread LoadFontConfiguration();

} // namespace jarv::qt
