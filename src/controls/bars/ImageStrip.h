#pragma once

#include "kit/ui/KitCanvas.h"

#include <utility>

namespace jarv {

/// Square pictures, one below the other in one bitmap.
class ImageStrip {
public:
    explicit ImageStrip(KitBitmap bitmap) : bitmap_(std::move(bitmap)) {}

    void Draw(KitCanvas& canvas, Point origin, int index) const
    {
        const int side = bitmap_.Extent().width;
        canvas.DrawBitmap(origin, bitmap_, Rect::At({0, index * side}, {side, side}));
    }

private:
    KitBitmap bitmap_;
};

} // namespace jarv
