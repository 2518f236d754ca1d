/*
 * Turns lines of text into the bytes of a file, either through a LineWriter or, for a rescue,
 * piece by piece through a small buffer. Both ways consult the options anew for each line, so
 * these must not change while a file is being written.
 */
#include "text/store/LineWriter.h"

#include "kit/system/CodePage.h"
#include "kit/system/RescueFile.h"
#include "text/services/Options.h"
#include "text/services/StatusReporter.h"

#include <algorithm>

namespace jarv {
namespace {

std::string_view LineEnd()
{
    using namespace std::string_view_literals;
    return TheOptions->FileWrite ? "\n"sv : "\r\n"sv;
}

} // namespace

void LineWriter::WriteLine(std::string_view text)
{
    if (TheOptions->OEMWrite)
        file_.Write(AnsiToOem(text));
    else
        file_.Write(text);
    file_.Write(LineEnd());
}

void WriteRescuedLine(RescueFile& file, std::string_view text) noexcept
{
    if (TheOptions->OEMWrite) {
        // Each byte is converted by itself, so the line can be cut anywhere: 1200 bytes go out as
        // 512, 512 and 176. An empty line skips the loop.
        char converted[512];
        while (!text.empty()) {
            const std::size_t part = std::min(text.size(), sizeof converted);
            std::ranges::transform(text.substr(0, part), converted,
                                   [](char byte) { return AnsiToOem(byte); });
            file.Write({converted, part});
            text.remove_prefix(part);
        }
    } else {
        file.Write(text);
    }
    file.Write(LineEnd());
}

bool LineWriter::Commit()
{
    const bool written = file_.Commit();
    if (!written)
        Report(Text::FileOpenFailed, ReportKind::HeldError, path_);
    return written;
}

} // namespace jarv
