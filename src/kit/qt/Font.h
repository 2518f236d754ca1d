#pragma once

#include "kit/ui/KitFont.h"

#include <QFont>
#include <QRawFont>

#include <array>
#include <optional>

namespace jarv {

struct KitFont::Impl {
    /// The glyph of each document byte; 0 where the font has none.
    struct Glyphs {
        QRawFont source;
        std::array<quint32, 256> index{};
    };

    explicit Impl(const QFont& chosen);

    const Glyphs& CellGlyphs();

    QFont font;
    FontMetrics metrics;
    int ascent = 0;

private:
    std::optional<Glyphs> glyphs_;
};

} // namespace jarv
