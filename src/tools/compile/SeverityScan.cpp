#include "tools/compile/SeverityScan.h"

#include "kit/system/Clock.h"
#include "tools/output/OutputWindow.h"

#include <algorithm>

namespace jarv {
namespace {

constexpr int MomentMilliseconds = 20;

} // namespace

SeverityScan::SeverityScan(const std::string& path) : reader_(path), bytesLeft_(reader_.Status().size) {}

std::optional<Severity> SeverityScan::Continue()
{
    const std::int64_t deadline = Milliseconds() + MomentMilliseconds;
    while (worst_ != Severity::Error && bytesLeft_ > 0) {
        const auto line = reader_.ReadLine(OutputWindow::MaxLineLength);
        if (!line)
            break;
        bytesLeft_ -= std::max<std::int64_t>(std::ssize(*line), 1);
        worst_ = std::max(worst_, parser_.Classify(*line));
        if (Milliseconds() >= deadline)
            return std::nullopt;
    }
    return worst_;
}

} // namespace jarv
