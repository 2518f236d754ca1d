/*
 * Connects the macro commands of the editor with the keyboard macro. BindKeyMacroCommands enters
 * small handlers in the command table; they check what a command needs, ask for a file or a count,
 * and leave the work to KeyMacro. A false result means that the command was refused, cancelled or
 * failed.
 */
#include "macro/keys/KeyMacroCommands.h"

#include "editor/CommandContext.h"
#include "editor/CommandTable.h"
#include "editor/EditorFrame.h"
#include "editor/dialogs/NumberDialog.h"
#include "kit/ui/KitMdi.h"
#include "macro/keys/KeyMacro.h"
#include "text/services/StatusReporter.h"

namespace jarv {
namespace {

bool MacroPlay(CommandContext& context, KeyMacro& macro)
{
    // Without a document for editing, Play is not called at all.
    return context.DocumentForEdit() && macro.Play();
}

bool MacroRepeat(CommandContext& context, KeyMacro& macro, int& repeatCount)
{
    if (!context.ActiveDocument())
        return false;
    const auto count = AskPlaybackRepeatCount(context.Frame().Window(), repeatCount);
    if (!count)
        return false;
    // The count is stored before playing, so it is offered next time even if the playback fails. A
    // cancelled dialog leaves the old one.
    repeatCount = *count;
    return macro.Play(repeatCount);
}

bool MacroRecord(CommandContext& context, KeyMacro& macro, bool on)
{
    if (!context.ActiveDocument())
        return false;
    if (on)
        macro.StartRecording();
    else
        macro.StopRecording();
    context.SuppressRefresh();
    return true;
}

bool MacroLoad(CommandContext& context, KeyMacro& macro)
{
    if (!context.ActiveDocument())
        return false;
    const auto path = ChooseKeyMacroFile(context.Frame().Window(), "loaded.");
    return path && macro.LoadFile(*path);
}

bool MacroSave(CommandContext& context, const KeyMacro& macro)
{
    // The check comes before the dialog, so nobody picks a file name for an empty macro. Unlike
    // loading, saving needs no active document.
    if (!macro.HasEvents())
        return Refuse(Text::NoMacroRecorded);
    const auto path = ChooseNewKeyMacroFile(context.Frame().Window());
    return path && macro.SaveFile(*path);
}

} // namespace

// The handlers hold the macro by reference, so it must live as long as the table can call them.
void BindKeyMacroCommands(CommandTable& table, KeyMacro& macro)
{
    table.Bind(CommandId::MacroPlay, [&macro](CommandContext& context) { return MacroPlay(context, macro); });
    table.Bind(CommandId::MacroLoad, [&macro](CommandContext& context) { return MacroLoad(context, macro); });
    table.Bind(CommandId::MacroSave, [&macro](CommandContext& context) { return MacroSave(context, macro); });
    // The last count lives inside the handler itself, starting at 1; mutable is what allows
    // MacroRepeat to change it.
    table.Bind(CommandId::MacroRepeat, [&macro, repeatCount = 1](CommandContext& context) mutable {
        return MacroRepeat(context, macro, repeatCount);
    });
    // The state is read from the macro at each query, so it is also right after LoadFile has ended
    // a recording.
    table.BindSwitch(
        CommandId::MacroRecordSet, [&macro](CommandContext&) { return macro.IsRecording(); },
        [&macro](CommandContext& context, bool on) { return MacroRecord(context, macro, on); });
}

} // namespace jarv
