#include "editor/commands/StampCommands.h"

#include "editor/CommandContext.h"
#include "editor/CommandTable.h"
#include "kit/system/Clock.h"
#include "text/services/Messages.h"
#include "text/store/Document.h"

#include <chrono>
#include <iomanip>
#include <sstream>

namespace jarv {
namespace {

constexpr const char* DateAndTime = "%a %b %e %H:%M:%S %Y";

/// In English, whatever the user's locale.
std::string FormatTime(std::time_t moment, const char* format)
{
    const std::tm local = LocalTime(moment);
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::put_time(&local, format);
    return text.str();
}

std::tm Now()
{
    return LocalTime(std::time(nullptr));
}

std::string StampDay(const DocumentFile&)
{
    return std::to_string(Now().tm_mday);
}

std::string StampMonth(const DocumentFile&)
{
    return std::to_string(Now().tm_mon + 1);
}

std::string StampYear(const DocumentFile&)
{
    return FormatTime(std::time(nullptr), "%Y");
}

std::string StampDateTime(const DocumentFile&)
{
    return FormatTime(std::time(nullptr), DateAndTime);
}

std::string StampTime(const DocumentFile&)
{
    using namespace std::chrono;
    const auto hundredths = system_clock::now().time_since_epoch() / 10ms;
    std::string text = FormatTime(hundredths / 100, "%H:%M:%S.") + ZeroPadded(hundredths % 100, 2);
    if (text.front() == '0')
        text.front() = ' ';
    return text;
}

std::string StampFileName(const DocumentFile& file)
{
    return file.Name();
}

std::string StampFileSize(const DocumentFile& file)
{
    return std::to_string(file.Status().size);
}

std::string StampFileDateTime(const DocumentFile& file)
{
    return FormatTime(file.Status().modifiedSeconds, DateAndTime);
}

CommandHandler Stamping(std::string (*stamp)(const DocumentFile&))
{
    return [stamp](CommandContext& context) {
        Document* document = context.DocumentForEdit();
        if (document)
            document->CurrentLine().TypeText(stamp(document->File()));
        return document || !context.ActivePane();
    };
}

} // namespace

void BindStampCommands(CommandTable& table)
{
    table.Bind(CommandId::StampDay, Stamping(StampDay));
    table.Bind(CommandId::StampMonth, Stamping(StampMonth));
    table.Bind(CommandId::StampYear, Stamping(StampYear));
    table.Bind(CommandId::StampDateTime, Stamping(StampDateTime));
    table.Bind(CommandId::StampTime, Stamping(StampTime));
    table.Bind(CommandId::StampFileName, Stamping(StampFileName));
    table.Bind(CommandId::StampFileSize, Stamping(StampFileSize));
    table.Bind(CommandId::StampFileDateTime, Stamping(StampFileDateTime));
}

} // namespace jarv
