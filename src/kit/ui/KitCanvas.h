#pragma once

#include "kit/ui/Geometry.h"
#include "kit/ui/KitFont.h"

#include <memory>
#include <string_view>

namespace jarv {

/// A picture with transparent parts, made from the rows of an XPM image. Copies are cheap.
class KitBitmap {
public:
    explicit KitBitmap(const char* const* xpm);

    Size Extent() const;

    /// Each pixel becomes a square of that size.
    KitBitmap Scaled(int factor) const;
    /// The same shape, all in one colour.
    KitBitmap Silhouette(Rgb colour) const;

    struct Impl;
    const Impl& Native() const { return *impl_; }

private:
    explicit KitBitmap(Impl impl);

    std::shared_ptr<const Impl> impl_;
};

enum class SystemColour {
    ButtonFace,
    ButtonHighlight,
    ButtonShadow,
    ButtonText,
    WindowFrame,
    Window,
    WindowText,
    Highlight,
    HighlightText,
};

Rgb DesktopColour(SystemColour colour);

enum class Alignment { Left, Centre, Right };

/// The surface that a window paints on, lent to it for one repaint.
class KitCanvas {
public:
    struct Impl;
    explicit KitCanvas(Impl& impl) : impl_(impl) {}

    /// The bounds of what needs painting.
    Rect ClipBox() const;
    bool NeedsPainting(const Rect& area) const;

    void Fill(const Rect& area, Rgb colour);
    void DrawFocusRect(const Rect& area);
    void DrawBitmap(Point origin, const KitBitmap& bitmap, const Rect& source);

    /// One line of a label, centred vertically and clipped to the area.
    void DrawText(const Rect& area, std::string_view text, const KitFont& font, Rgb colour,
                  Alignment alignment = Alignment::Left);

    /// Document bytes, as Windows-1252: byte n lies in the n-th cell from the origin. No background is drawn.
    void DrawCells(Point origin, Size cell, std::string_view bytes, const KitFont& font, Rgb colour);

private:
    Impl& impl_;
};

} // namespace jarv
