#include "text/store/LineWriter.h"

#include "kit/system/CodePage.h"
#include "text/services/Options.h"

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

} // namespace jarv
