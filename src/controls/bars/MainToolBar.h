#pragma once

#include "controls/bars/ControlBar.h"
#include "controls/bars/ToolButton.h"
#include "resources/CommandId.h"

#include <deque>
#include <functional>

namespace jarv {

class StatusPanel;

/// The row of buttons under the menu bar. Their hints go to the status bar.
class MainToolBar : public ControlBar {
public:
    MainToolBar(KitMdiFrame& frame, StatusPanel& statusPanel, std::function<void(CommandId)> send);

private:
    void OnHover(std::optional<std::string_view> hint) override;

    WindowPointer<StatusPanel> statusPanel_;
    std::function<void(CommandId)> send_;
    ImageStrip images_;
    std::deque<ToolButton> buttons_;
};

} // namespace jarv
