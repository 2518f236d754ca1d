#pragma once

#include "kit/ui/Geometry.h"

#include <string_view>
#include <vector>

namespace jarv {

class KitCanvas;

/// A button or a field: a part of a control bar, which lays it out, paints it and hands it the mouse.
class BarControl {
public:
    virtual ~BarControl() = default;

    /// The frame of its group included. A height of 0 takes what the bar has.
    virtual Size NaturalSize() const = 0;
    virtual void Paint(KitCanvas& canvas) const = 0;
    virtual std::string_view Hint() const { return {}; }

    /// The left button went down on the control, or was dragged off it or back.
    virtual void OnPressed(bool /*pressed*/) {}
    virtual void OnClick() {}

    const Rect& Bounds() const { return bounds_; }
    void Move(const Rect& bounds) { bounds_ = bounds; }

private:
    Rect bounds_;
};

/// A bar has at most one group that fills the room between the others.
enum class Gravity { Left, Right, Fill };

/// Controls in a row, neighbours sharing their borders. The controls belong to the bar.
class ControlGroup {
public:
    enum class Frame { None, Sunken };

    ControlGroup(Gravity gravity, Frame frame, std::vector<BarControl*> controls);

    Gravity GetGravity() const { return gravity_; }
    int NaturalWidth() const;
    /// Null between the controls.
    BarControl* ControlAt(Point point) const;

    /// An empty place hides the group.
    void Layout(const Rect& place);
    void Paint(KitCanvas& canvas) const;

private:
    Gravity gravity_;
    Frame frame_;
    std::vector<BarControl*> controls_;
    Rect place_;
};

} // namespace jarv
