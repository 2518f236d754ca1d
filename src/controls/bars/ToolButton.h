#pragma once

#include "controls/bars/ControlGroup.h"
#include "controls/bars/ImageStrip.h"

#include <functional>
#include <string_view>

namespace jarv {

class ControlBar;

/// A push button of a bar, with a picture for its face. It never takes the focus.
class ToolButton : public BarControl {
public:
    ToolButton(ControlBar& bar, const ImageStrip& images, int image, std::string_view hint,
               std::function<void()> action);

    Size NaturalSize() const override { return {23, 23}; }
    void Paint(KitCanvas& canvas) const override;
    std::string_view Hint() const override { return hint_; }
    void OnPressed(bool pressed) override;
    void OnClick() override { action_(); }

private:
    ControlBar& bar_;
    const ImageStrip& images_;
    int image_;
    std::string_view hint_;
    std::function<void()> action_;
    bool pressed_ = false;
};

} // namespace jarv
