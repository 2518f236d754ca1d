#pragma once

#include "kit/ui/KitCanvas.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPixmap>

namespace jarv {

struct KitBitmap::Impl {
    QPixmap pixmap;
};

struct KitCanvas::Impl {
    QPainter& painter;
    /// What needs painting.
    QRegion region;

    // Kept from one run of cells to the next for their memory.
    QGlyphRun run{};
    std::vector<quint32> glyphs{};
    std::vector<QPointF> positions{};
};

} // namespace jarv
