#include "editor/commands/SignalCommands.h"

#include "editor/CommandContext.h"
#include "editor/CommandTable.h"
#include "text/services/StatusReporter.h"

namespace jarv {
namespace {

bool NotSupported(CommandContext& context)
{
    Refuse("This keystroke is not supported");
    context.SuppressRefresh();
    return true;
}

/// The dispatcher's refresh is all that it asks for.
bool ScreenUpdate(CommandContext&)
{
    return true;
}

bool Version(CommandContext&)
{
    Report(FormatMessageText(" %s %s  %s", {ApplicationTitle, VersionText, MakerNotice}));
    return true;
}

CommandHandler Sounding(Sound sound)
{
    return [sound](CommandContext&) {
        SoundBeep(sound);
        return true;
    };
}

} // namespace

bool NotYetImplemented(CommandContext&)
{
    Refuse("Not yet implemented!");
    return true;
}

void BindSignalCommands(CommandTable& table)
{
    table.Bind(CommandId::NotSupported, NotSupported);
    table.Bind(CommandId::ScreenUpdate, ScreenUpdate);
    table.Bind(CommandId::Version, Version);
    table.Bind(CommandId::SoundOk, Sounding(Sound::None));
    table.Bind(CommandId::SoundNote, Sounding(Sound::Refusal));
    table.Bind(CommandId::SoundQuestion, Sounding(Sound::Question));
    table.Bind(CommandId::SoundError, Sounding(Sound::Error));
    table.Bind(CommandId::SoundWarning, Sounding(Sound::Warning));
}

} // namespace jarv
