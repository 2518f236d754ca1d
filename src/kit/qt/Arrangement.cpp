/*
 * Works out places for MDI windows as cascade, tiles or stack, and for icons along the bottom,
 * then applies them. Tiles and stack share one calculation, with the axes swapped for the stack.
 */
#include "kit/qt/Arrangement.h"

#include <QMdiSubWindow>

#include <cmath>

namespace jarv::qt {
namespace {

constexpr int CascadeStep = 26;

/// Where the n-th of so many equal shares of a length begins.
int Share(int length, int n, int shares)
{
    return length * n / shares;
}

/// Up to three windows stand side by side; more are put in several rows.
QRect TilePlace(QSize room, int n, int count)
{
    // Five windows give two rows: Share(5, 1, 2) is 2, so the first row has two and the second
    // three.
    const int rows = static_cast<int>(std::sqrt(count));
    int row = 0;
    while (n >= Share(count, row + 1, rows))
        ++row;
    const int first = Share(count, row, rows);
    const int columns = Share(count, row + 1, rows) - first;
    const auto corner = [&](int further) {
        return QPoint(Share(room.width(), n - first + further, columns),
                      Share(room.height(), row + further, rows));
    };
    // QRect takes its bottom right corner as inside, hence one pixel less; neighbours then meet
    // without overlapping.
    return {corner(0), corner(1) - QPoint(1, 1)};
}

QRect StackedPlace(QSize room, int n, int count)
{
    const QRect place = TilePlace(room.transposed(), n, count);
    return {place.topLeft().transposed(), place.size().transposed()};
}

QPoint IconPlace(QSize room, QSize icon, int n)
{
    // At least one column, or a room narrower than an icon would lead to division by zero.
    const int columns = std::max(1, room.width() / icon.width());
    return {n % columns * icon.width(), room.height() - (n / columns + 1) * icon.height()};
}

} // namespace

QRect CascadePlace(const QRect& room, int n)
{
    // A room 600 high allows 5 steps: offsets run from 0 to 130, the seventh window starts again
    // at 0, and each is 130 smaller than the room.
    const int steps = std::max(1, room.height() / 4 / CascadeStep);
    const int offset = n % (steps + 1) * CascadeStep;
    return {QPoint(offset, offset), room.size() - QSize(steps, steps) * CascadeStep};
}

QRect ArrangeIcons(std::span<QMdiSubWindow* const> icons, const QRect& room)
{
    QRect rest = room;
    for (int n = 0; QMdiSubWindow * icon : icons) {
        icon->move(IconPlace(room.size(), icon->size(), n++));
        // The last icon stands in the highest row, so its top decides, but at least half the
        // height is left.
        rest.setHeight(std::max(icon->y(), room.height() / 2));
    }
    return rest;
}

void ArrangeWindows(std::span<QMdiSubWindow* const> windows, const QRect& room,
                    KitMdiFrame::Arrangement arrangement)
{
    using enum KitMdiFrame::Arrangement;
    const int count = static_cast<int>(windows.size());
    // From back to front, so that raising each in turn leaves the first on top.
    for (int n = count - 1; n >= 0; --n) {
        QMdiSubWindow& window = *windows[n];
        window.setGeometry(arrangement == Cascade      ? CascadePlace(room, count - 1 - n)
                           : arrangement == SideBySide ? TilePlace(room.size(), n, count)
                                                       : StackedPlace(room.size(), n, count));
        window.raise();
    }
}

} // namespace jarv::qt
