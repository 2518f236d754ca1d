#pragma once

#include "kit/ui/Keyboard.h"
#include "resources/CommandId.h"

namespace jarv {

/// Is shown every command and typed character, and keeps what it wants of them.
class Recorder {
public:
    virtual void RecordCommand(CommandId id) = 0;
    virtual void RecordKey(char character, Modifiers modifiers) = 0;
    virtual bool IsPlaying() const = 0;

protected:
    ~Recorder() = default;
};

} // namespace jarv
