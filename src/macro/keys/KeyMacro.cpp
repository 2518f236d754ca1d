/*
 * Collects typed characters and commands as events and sends them through the command context
 * again on playback. The context calls RecordCommand and RecordKey, which both end in Append. Play
 * repeats PlayOnce, which runs the events through PlayEvent. The flags recording_ and playing_
 * keep the two activities apart, and they matter because playback handles window messages and can
 * therefore be interrupted by new commands.
 */
#include "macro/keys/KeyMacro.h"

#include "controls/bars/StatusPanel.h"
#include "editor/CommandContext.h"
#include "editor/EditorFrame.h"
#include "editor/view/EditorPane.h"
#include "kit/system/Clock.h"
#include "kit/ui/KitApplication.h"
#include "text/services/ScopedValue.h"

#include <algorithm>
#include <utility>

namespace jarv {
namespace {

/// Often enough to be watched and worked with; a repaint after every event would take most of the time.
constexpr int PumpMilliseconds = 25;

// These commands control the macro itself; a recorded play command would make the macro call for
// its own playback.
constexpr CommandId NotRecorded[] = {CommandId::MacroPlay, CommandId::MacroRepeat,
                                     CommandId::MacroRecordToggle, CommandId::MacroSave};

} // namespace

KeyMacro::KeyMacro(CommandContext& context) : context_(context)
{
    // The context holds this pointer until the destructor clears it, so the context must outlive
    // the macro.
    context_.SetRecorder(this);
}

KeyMacro::~KeyMacro()
{
    context_.SetRecorder(nullptr);
}

void KeyMacro::StartRecording()
{
    if (recording_)
        return;
    SetRecording(true);
    // The old events stay in place; Append drops them when the first new one arrives.
    recordedAny_ = false;
    Report(Text::RecordingStarted);
}

void KeyMacro::StopRecording()
{
    if (!recording_)
        return;
    SetRecording(false);
    if (recordedAny_)
        Report(Text::RecordingComplete, ReportKind::Refusal);
    else
        Report(Text::RecordingCancelled);
}

void KeyMacro::SetRecording(bool recording)
{
    recording_ = recording;
    context_.Frame().GetStatusPanel().ShowRecording(recording);
}

void KeyMacro::RecordCommand(CommandId id)
{
    if (std::ranges::count(NotRecorded, id) == 0)
        Append(id);
}

void KeyMacro::RecordKey(char character, Modifiers modifiers)
{
    Append(TypedCharacter{character, modifiers});
}

void KeyMacro::Append(KeyMacroEvent event)
{
    // A played command may itself switch recording on. The second test keeps the rest of the
    // playback out of that recording.
    if (!recording_ || playing_)
        return;
    if (!std::exchange(recordedAny_, true))
        events_.clear();
    events_.push_back(event);
}

bool KeyMacro::Play(int times)
{
    // A copy, for what is played may load another macro.
    const KeyMacroEvents events = events_;
    // A count of zero or less plays nothing and returns false.
    bool played = times > 0;
    for (int i = 0; played && i < times; ++i)
        played = PlayOnce(events);
    return played;
}

bool KeyMacro::PlayOnce(const KeyMacroEvents& events)
{
    if (recording_)
        return Refuse(Text::PlaybackWhileRecording);
    // Messages handled during playback can ask for another play, which is turned down without a
    // message.
    if (playing_)
        return false;
    if (events.empty())
        return Refuse(Text::NoMacroRecorded);

    Report(Text::PlaybackStarted);
    bool complete = false;
    {
        // The flag falls back at the end of this block, before completion is reported.
        const ScopedValue playing{playing_, true};
        // all_of stops at the first event that returns false, so nothing more is played once the
        // program is quitting.
        complete = std::ranges::all_of(events, [this](const auto& event) { return PlayEvent(event); });
    }
    if (complete)
        Report(Text::PlaybackComplete);
    return complete;
}

bool KeyMacro::PlayEvent(const KeyMacroEvent& event)
{
    // The event may close this pane, so the pointer is only compared afterwards, never followed.
    const EditorPane* paneBefore = context_.ActivePane();
    if (const auto* typed = std::get_if<TypedCharacter>(&event))
        context_.TypeCharacter(typed->character, typed->modifiers);
    else
        context_.ExecuteCommand(std::get<CommandId>(event));

    EditorPane* pane = context_.ActivePane();
    if (pane)
        pane->Refresh();
    // Before the next event, a window that has come forward needs its size, and an exit must take place.
    if (pane != paneBefore || TheApplication->HasPostedCalls() || Milliseconds() >= nextPump_) {
        PumpMessagesKeymap();
        // The clock is read again after the messages, so their handling does not use up the
        // interval: if it ends at 1000, the next regular turn is due at 1025.
        nextPump_ = Milliseconds() + PumpMilliseconds;
    }
    return !TheApplication->IsQuitting();
}

bool KeyMacro::LoadFile(const std::string& path)
{
    const WaitCursor wait;
    auto events = ReadKeyMacroFile(path);
    if (!events)
        return false;
    // Recording ends only after the file has been read, so a failed load does not interrupt it. No
    // message about the recording is given here.
    SetRecording(false);
    // A file without events counts as loaded, although the present macro stays.
    if (!events->empty())
        events_ = std::move(*events);
    return true;
}

bool KeyMacro::SaveFile(const std::string& path) const
{
    const WaitCursor wait;
    return WriteKeyMacroFile(path, events_);
}

} // namespace jarv
