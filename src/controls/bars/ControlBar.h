#pragma once

#include "controls/bars/ControlGroup.h"
#include "kit/ui/KitMdi.h"

#include <optional>
#include <string_view>
#include <vector>

namespace jarv {

/// A raised strip along the top or the bottom of the frame, with groups of controls laid out along it.
class ControlBar : public KitMdiMargin {
public:
    /// Places the groups again, for a control whose natural size has changed.
    void Layout();

    void OnPaint(KitCanvas& canvas) override;
    void OnSize(Size) override { Layout(); }
    void OnButtonDown(const MouseEvent& event) override;
    void OnButtonUp(const MouseEvent& event) override;
    void OnMouseMove(const MouseEvent& event) override;
    void OnMouseLeave() override { Hover(nullptr); }

protected:
    ControlBar(KitMdiFrame& frame, Side side, int thickness);

    /// Groups take their places from the ends of the bar inwards, in the order of adding.
    void AddGroup(ControlGroup group);

    /// The pointer has come onto a control that has this hint, or has left the controls.
    virtual void OnHover(std::optional<std::string_view> hint) = 0;

private:
    Rect Outline() const;
    BarControl* ControlAt(Point point) const;
    void Hover(const BarControl* control);

    Side side_;
    std::vector<ControlGroup> groups_;
    const BarControl* hovered_ = nullptr;
    BarControl* held_ = nullptr;
};

} // namespace jarv
