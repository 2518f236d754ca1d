#include "tools/compile/SeverityScan.h"

#include "tools/output/OutputWindow.h"

#include <algorithm>

namespace jarv {
namespace {

constexpr std::int64_t BytesAtATime = 256 * 1024;

} // namespace

SeverityScan::SeverityScan(const BatchFiles& files)
    : reader_(files.ErrorPath()),
      parser_(files.directory),
      subject_(files.subject),
      bytesLeft_(reader_.Status().size)
{
}

std::optional<Severity> SeverityScan::Continue()
{
    const std::int64_t pauseAt = bytesLeft_ - BytesAtATime;
    while (worst_ != Severity::Error && bytesLeft_ > 0) {
        const auto line = reader_.ReadLine(OutputWindow::MaxLineLength);
        if (!line)
            break;
        bytesLeft_ -= std::max<std::int64_t>(std::ssize(*line), 1);
        worst_ = std::max(worst_, parser_.Classify(subject_, *line));
        parser_.Follow(*line);
        if (bytesLeft_ < pauseAt)
            return std::nullopt;
    }
    return worst_;
}

} // namespace jarv
