#pragma once

#include "controls/bars/ControlGroup.h"
#include "kit/ui/KitCanvas.h"

#include <string>
#include <string_view>

namespace jarv {

class ControlBar;

/// A text field of a bar. It grows rather than cut its text, and never shrinks again.
class TextPane : public BarControl {
public:
    /// It starts wide enough for the sample too, so that the fields of a bar keep still in ordinary use.
    TextPane(ControlBar& bar, const KitFont& font, int width, std::string_view sample,
             Alignment alignment = Alignment::Left);
    /// A field that takes the room it is given, whatever its text.
    TextPane(ControlBar& bar, const KitFont& font);

    const std::string& GetText() const { return text_; }
    /// Repaints only when the text is a different one.
    void SetText(std::string_view text);

    Size NaturalSize() const override { return {width_, 0}; }
    void Paint(KitCanvas& canvas) const override;

private:
    int WidthFor(std::string_view text) const;

    ControlBar& bar_;
    KitFont font_;
    Alignment alignment_ = Alignment::Left;
    int width_ = 0;
    std::string text_;
};

} // namespace jarv
