#include <cstdlib>

namespace {

/// The offscreen platform's own screen is too small for a pane of fifty rows.
[[maybe_unused]] const int screen = setenv("QT_QPA_PLATFORM", "offscreen:configfile=" JARV_BENCH_SCREEN, 1);

} // namespace
