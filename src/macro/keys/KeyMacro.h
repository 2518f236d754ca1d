#pragma once

#include "editor/Recorder.h"
#include "macro/keys/KeyMacroFile.h"

#include <cstdint>
#include <string>

namespace jarv {

class CommandContext;

/// The keyboard macro: records typed characters and commands, and plays them back the way they came.
class KeyMacro final : public Recorder {
public:
    /// Is the recorder of the context for its life.
    explicit KeyMacro(CommandContext& context);
    ~KeyMacro();
    KeyMacro(const KeyMacro&) = delete;
    KeyMacro& operator=(const KeyMacro&) = delete;

    bool IsRecording() const { return recording_; }
    bool HasEvents() const { return !events_.empty(); }

    /// The previous macro stays until the first new event.
    void StartRecording();
    void StopRecording();

    void RecordCommand(CommandId id) override;
    void RecordKey(char character, Modifiers modifiers) override;
    bool IsPlaying() const override { return playing_; }

    /// Stops at the first play that is refused, and when the program quits.
    bool Play(int times = 1);

    /// Ends any recording. A file that cannot be read, or has no events, leaves the macro as it is.
    bool LoadFile(const std::string& path);
    bool SaveFile(const std::string& path) const;

private:
    void SetRecording(bool recording);
    void Append(KeyMacroEvent event);
    bool PlayOnce(const KeyMacroEvents& events);
    /// False when the program is quitting.
    bool PlayEvent(const KeyMacroEvent& event);

    CommandContext& context_;
    KeyMacroEvents events_;
    std::int64_t nextPump_ = 0;
    bool recording_ = false;
    bool recordedAny_ = false;
    bool playing_ = false;
};

} // namespace jarv
