#pragma once

#include "kit/ui/Geometry.h"

namespace jarv {

class KitCanvas;

/// The colours of the three-dimensional look, as the desktop had them when they were first asked for.
struct ReliefColours {
    Rgb face;
    Rgb highlight;
    Rgb shadow;
    Rgb frame;
    Rgb text;
};

const ReliefColours& BarColours();

/// Paints the outermost pixels of the area.
void DrawEdges(KitCanvas& canvas, const Rect& area, Rgb topLeft, Rgb bottomRight);

/// A framed face that is lit from the top left, or one that is pushed in.
void DrawPlate(KitCanvas& canvas, const Rect& area, bool pushedIn = false);

} // namespace jarv
