/*
 * Turns a font description into a Qt font and measures it once for drawing in cells. `Choose`
 * settles the face first, then the weight and style, and the height last, because fitting the
 * height needs the metrics of everything before it. The table from bytes to glyphs is built when
 * cells are first drawn and kept with the font.
 */
#include "kit/qt/Convert.h"
#include "kit/qt/Font.h"
#include "kit/system/CodePage.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>

namespace jarv {
namespace {

constexpr int UsualPixelSize = 14;
constexpr int SmallestPixelSize = 4;
constexpr int LargestPixelSize = 400;

QFont SystemFixedFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (!QFontInfo(font).fixedPitch())
        font.setFamily(QStringLiteral("monospace"));
    return font;
}

QFont FontOfFace(const FontDescription& description)
{
    const QString face = qt::ToQt(description.face);
    const bool installed = QFontDatabase::families().contains(face, Qt::CaseInsensitive);
    // The lowest bit asks for a fixed pitch. A missing face whose name starts with "Courier"
    // counts as fixed too, so its substitute keeps columns aligned.
    const bool wantsFixed = description.pitchAndFamily & 1 || (!installed && face.startsWith(u"Courier"));
    if (installed && (!wantsFixed || QFontDatabase::isFixedPitch(face)))
        return QFont(face);
    return wantsFixed ? SystemFixedFont() : QGuiApplication::font();
}

void SetHeight(QFont& font, int height)
{
    // A negative height sets the pixel size, so -16 gives 16. A positive one limits the whole
    // line: 16 starts at 16 pixels and shrinks until ascent and descent fit, but not below 4. Zero
    // gives the usual 14. Clamping first keeps `std::abs` from overflowing on the smallest
    // integer.
    int size = std::clamp(height, -LargestPixelSize, LargestPixelSize);
    size = height == 0 ? UsualPixelSize : std::max(std::abs(size), SmallestPixelSize);
    font.setPixelSize(size);
    while (height > 0 && size > SmallestPixelSize && QFontMetrics(font).height() > height)
        font.setPixelSize(--size);
}

QFont Choose(const FontDescription& description)
{
    QFont font = FontOfFace(description);
    // A weight of 0 or less keeps that of the face; 1000 is the most that Qt accepts.
    if (description.weight > 0)
        font.setWeight(static_cast<QFont::Weight>(std::min(description.weight, 1000)));
    font.setItalic(description.italic);
    font.setUnderline(description.underline);
    font.setStrikeOut(description.strikeOut);
    SetHeight(font, description.height);
    return font;
}

} // namespace

KitFont::Impl::Impl(const QFont& chosen) : font(chosen)
{
    const QFontMetrics measured(font);
    ascent = measured.ascent();
    // At some sizes the underscore lies below the descent, where the next row would paint over it.
    const int underscoreEnd = ascent + measured.boundingRect(u'_').bottom() + 1;
    // With an ascent of 12 and an underscore whose lowest row is 3 below the baseline, the end is
    // 12 + 3 + 1 = 16, so a line height of 15 grows to 16. The minimum of 1 keeps cells from being
    // empty.
    metrics = {.characterWidth = std::max(1, measured.horizontalAdvance(u'0')),
               .height = std::max({1, measured.height(), underscoreEnd}),
               .externalLeading = std::max(0, measured.leading())};
}

const KitFont::Impl::Glyphs& KitFont::Impl::CellGlyphs()
{
    if (glyphs_)
        return *glyphs_;

    glyphs_ = Glyphs{QRawFont::fromFont(font)};
    for (int byte = 0; byte < std::ssize(glyphs_->index); ++byte) {
        const QChar character = AnsiToUnicode(static_cast<char>(byte));
        // Bytes that do not print, or whose character has no glyph, stay at 0, which `DrawCells`
        // takes as nothing to draw.
        if (character.isPrint())
            glyphs_->index[byte] = glyphs_->source.glyphIndexesForString(character).value(0);
    }
    return *glyphs_;
}

KitFont::KitFont() : impl_(std::make_shared<Impl>(QGuiApplication::font())) {}

KitFont::KitFont(const FontDescription& description) : impl_(std::make_shared<Impl>(Choose(description))) {}

FontMetrics KitFont::Metrics() const
{
    return impl_->metrics;
}

int KitFont::TextWidth(std::string_view text) const
{
    return QFontMetrics(impl_->font).horizontalAdvance(qt::ToQt(text));
}

} // namespace jarv
