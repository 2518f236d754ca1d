/*
 * Draws bitmaps, rectangles, single lines of text and rows of character cells through a QPainter,
 * and turns the kit's colours and alignments into Qt's. The painter, the region to be painted and
 * the buffers for glyphs belong to the canvas's `Impl`, so a pen or font that one call sets is
 * still there at the next. Scaling and silhouettes leave their source bitmap as it is and build a
 * new one. Cells take their glyph numbers from the font's own table, and so avoid laying out text
 * anew for each row.
 */
#include "kit/qt/Canvas.h"
#include "kit/qt/Convert.h"
#include "kit/qt/Font.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QPalette>

namespace jarv {
namespace {

QPalette::ColorRole RoleOf(SystemColour colour)
{
    switch (colour) {
    case SystemColour::ButtonFace:
        return QPalette::Window;
    case SystemColour::ButtonHighlight:
        return QPalette::Light;
    case SystemColour::ButtonShadow:
        return QPalette::Dark;
    case SystemColour::ButtonText:
        return QPalette::ButtonText;
    case SystemColour::WindowFrame:
        return QPalette::Shadow;
    case SystemColour::Window:
        return QPalette::Base;
    case SystemColour::WindowText:
        return QPalette::Text;
    case SystemColour::Highlight:
        return QPalette::Highlight;
    case SystemColour::HighlightText:
        return QPalette::HighlightedText;
    }
    // Reached only by a value that matches none of the cases.
    return QPalette::Window;
}

Qt::Alignment ToQt(Alignment alignment)
{
    return alignment == Alignment::Left    ? Qt::AlignLeft
           : alignment == Alignment::Right ? Qt::AlignRight
                                           : Qt::AlignHCenter;
}

/// Stands for a control character, or one that the font lacks.
void DrawBox(QPainter& painter, const QRect& cell)
{
    // In a cell of 8 by 16 the inset is 4. The outline then covers columns 1 to 6 and rows 4 to
    // 12, so boxes in neighbouring cells do not touch.
    const int inset = cell.height() / 4;
    painter.drawRect(cell.adjusted(1, inset, -2, -inset));
}

} // namespace

KitBitmap::KitBitmap(const char* const* xpm) : KitBitmap(Impl{QPixmap(xpm)}) {}

KitBitmap::KitBitmap(Impl impl) : impl_(std::make_shared<Impl>(std::move(impl))) {}

Size KitBitmap::Extent() const
{
    return qt::FromQt(impl_->pixmap.size());
}

KitBitmap KitBitmap::Scaled(int factor) const
{
    // Qt's default scaling does not smooth: with a factor of 2 each pixel becomes a sharp block of
    // 2 by 2.
    return KitBitmap(Impl{impl_->pixmap.scaled(impl_->pixmap.size() * factor)});
}

KitBitmap KitBitmap::Silhouette(Rgb colour) const
{
    QPixmap shape(impl_->pixmap.size());
    shape.fill(qt::ToQt(colour));
    // The mask cuts the filled rectangle down to the opaque pixels of the original. A bitmap
    // without transparency has no mask and gives a full rectangle.
    shape.setMask(impl_->pixmap.mask());
    return KitBitmap(Impl{shape});
}

Rgb DesktopColour(SystemColour colour)
{
    return qt::FromQt(QGuiApplication::palette().color(QPalette::Active, RoleOf(colour)));
}

Rect KitCanvas::ClipBox() const
{
    // This may take in places that need no painting, when the region has gaps; `NeedsPainting`
    // asks the region itself.
    return qt::FromQt(impl_.region.boundingRect());
}

bool KitCanvas::NeedsPainting(const Rect& area) const
{
    return impl_.region.intersects(qt::ToQt(area));
}

void KitCanvas::Fill(const Rect& area, Rgb colour)
{
    // An empty or reversed area paints nothing, which `DrawCells` relies on when it has no bytes
    // to underline.
    if (area.Width() > 0 && area.Height() > 0)
        impl_.painter.fillRect(qt::ToQt(area), qt::ToQt(colour));
}

void KitCanvas::DrawFocusRect(const Rect& area)
{
    impl_.painter.save();
    // Difference with white inverts what lies beneath, so 200 becomes 55, and drawing the same
    // rectangle once more brings it back.
    impl_.painter.setCompositionMode(QPainter::CompositionMode_Difference);
    impl_.painter.setPen(QPen(Qt::white, 0, Qt::DotLine));
    // An outline reaches one pixel beyond the width and height that it is given.
    impl_.painter.drawRect(qt::ToQt(area).adjusted(0, 0, -1, -1));
    impl_.painter.restore();
}

void KitCanvas::DrawBitmap(Point origin, const KitBitmap& bitmap, const Rect& source)
{
    impl_.painter.drawPixmap(qt::ToQt(origin), bitmap.Native().pixmap, qt::ToQt(source));
}

void KitCanvas::DrawText(const Rect& area, std::string_view text, const KitFont& font, Rgb colour,
                         Alignment alignment)
{
    impl_.painter.setFont(font.Native().font);
    impl_.painter.setPen(qt::ToQt(colour));
    impl_.painter.drawText(qt::ToQt(area), ToQt(alignment) | Qt::AlignVCenter | Qt::TextSingleLine,
                           qt::ToQt(text));
}

void KitCanvas::DrawCells(Point origin, Size cell, std::string_view bytes, const KitFont& font, Rgb colour)
{
    KitFont::Impl& face = font.Native();
    const auto& glyphs = face.CellGlyphs();
    QPainter& painter = impl_.painter;
    if (const QColor ink = qt::ToQt(colour); painter.pen().color() != ink)
        painter.setPen(ink);

    impl_.glyphs.clear();
    impl_.positions.clear();
    const int baseline = origin.y + face.ascent;
    int x = origin.x;
    for (const char byte : bytes) {
        // The cast keeps bytes from 128 up from becoming negative indices where `char` is signed.
        const quint32 glyph = glyphs.index[static_cast<unsigned char>(byte)];
        // Glyph 0 means that there is nothing to draw for the byte. Blanks and tabs then leave
        // their cell empty, and other bytes get a box.
        if (glyph != 0 && byte != ' ') {
            impl_.glyphs.push_back(glyph);
            impl_.positions.emplace_back(x, baseline);
        } else if (byte != ' ' && byte != '\t') {
            DrawBox(painter, {x, origin.y, cell.width, cell.height});
        }
        // Each byte moves on by one cell, however wide its glyph is, so the columns stay aligned.
        x += cell.width;
    }

    if (!impl_.glyphs.empty()) {
        // The glyph run refers to the two buffers without copying them, so they must not change
        // before it is drawn.
        impl_.run.setRawFont(glyphs.source);
        impl_.run.setRawData(impl_.glyphs.data(), impl_.positions.data(),
                             static_cast<int>(impl_.glyphs.size()));
        painter.drawGlyphRun({}, impl_.run);
    }
    // By now `x` is the right end of the row, so a rule runs under blanks and boxes too.
    const auto rule = [&](int y) { Fill({origin.x, y, x, y + 1}, colour); };
    if (face.font.underline())
        rule(baseline + 1);
    if (face.font.strikeOut())
        rule(baseline - face.ascent / 3);
}

} // namespace jarv
