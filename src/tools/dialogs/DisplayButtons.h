#pragma once

#include "kit/ui/KitControls.h"
#include "tools/ToolRecord.h"

namespace jarv {

/// The four radio buttons that say how a program's terminal is shown.
class DisplayButtons {
public:
    /// Compiles and tools store different values for a minimized one.
    DisplayButtons(KitResourceDialog& dialog, RunDisplay minimized);

    RunDisplay Get() const;
    void Set(RunDisplay display);
    void OnClick(const std::function<void()>& handler);

private:
    RunDisplay minimizedValue_;
    KitRadioButton normal_;
    KitRadioButton hidden_;
    KitRadioButton minimized_;
    KitRadioButton maximized_;
};

} // namespace jarv
