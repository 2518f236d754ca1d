/*
 * Holds a text and asks the bar to repaint the pane when it changes, or to lay out all groups when
 * it outgrows its width. A width of 0 marks a pane that fills its room and never asks for a new
 * layout.
 */
#include "controls/bars/TextPane.h"

#include "controls/bars/ControlBar.h"
#include "controls/bars/Relief.h"

#include <algorithm>

namespace jarv {
namespace {

constexpr int FrameWidth = 1;
constexpr int Padding = 1;

} // namespace

// WidthFor measures with font_, so font_ has to be declared before width_.
TextPane::TextPane(ControlBar& bar, const KitFont& font, int width, std::string_view sample,
                   Alignment alignment)
    : bar_(bar), font_(font), alignment_(alignment), width_(std::max(width, WidthFor(sample)))
{
}

TextPane::TextPane(ControlBar& bar, const KitFont& font) : bar_(bar), font_(font) {}

int TextPane::WidthFor(std::string_view text) const
{
    // Frame and padding on both sides add 4 pixels to the text.
    return font_.TextWidth(text) + 2 * (FrameWidth + Padding);
}

void TextPane::SetText(std::string_view text)
{
    if (text == text_)
        return;
    // Measuring is slow, and the figures that change with every key are all equally wide.
    const bool sameLength = text.size() == text_.size();
    text_ = text;
    if (width_ > 0 && !sameLength && WidthFor(text) > width_) {
        width_ = WidthFor(text);
        bar_.Layout();
    }
    bar_.Invalidate(Bounds());
}

void TextPane::Paint(KitCanvas& canvas) const
{
    std::string line = text_;
    // Only the painted copy loses its line breaks; GetText still returns them.
    std::ranges::replace(line, '\n', ' ');
    const Rect& field = Bounds();
    canvas.DrawText({field.left + Padding, field.top, field.right - Padding, field.bottom}, line, font_,
                    BarColours().text, alignment_);
}

} // namespace jarv
