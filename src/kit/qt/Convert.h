#pragma once

#include "kit/ui/Geometry.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <string>
#include <string_view>

namespace jarv::qt {

/// As UTF-8 where the bytes are valid UTF-8, else as Windows-1252.
QString ToQt(std::string_view text);
QString DocumentToQt(std::string_view bytes);
/// Windows-1252, character by character: one that it lacks becomes a question mark.
std::string ToDocument(const QString& text);

inline QPoint ToQt(Point point)
{
    return {point.x, point.y};
}

inline QRect ToQt(const Rect& rect)
{
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

inline QColor ToQt(Rgb colour)
{
    return {colour.red, colour.green, colour.blue};
}

inline Point FromQt(QPoint point)
{
    return {point.x(), point.y()};
}

inline Size FromQt(QSize size)
{
    return {size.width(), size.height()};
}

inline Rect FromQt(const QRect& rect)
{
    return Rect::At(FromQt(rect.topLeft()), FromQt(rect.size()));
}

inline Rgb FromQt(const QColor& colour)
{
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

} // namespace jarv::qt
