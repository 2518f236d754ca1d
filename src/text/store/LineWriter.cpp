#include "text/store/LineWriter.h"

#include "kit/system/CodePage.h"
#include "text/services/Options.h"
#include "text/services/StatusReporter.h"

namespace jarv {

void LineWriter::WriteLine(std::string_view text)
{
    using namespace std::string_view_literals;
    if (TheOptions->OEMWrite)
        file_.Write(AnsiToOem(text));
    else
        file_.Write(text);
    file_.Write(TheOptions->FileWrite ? "\n"sv : "\r\n"sv);
}

bool LineWriter::Commit()
{
    const bool written = file_.Commit();
    if (!written)
        Report(Text::FileOpenFailed, ReportKind::HeldError, path_);
    return written;
}

} // namespace jarv
