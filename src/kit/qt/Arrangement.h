#pragma once

#include "kit/ui/KitMdi.h"

#include <QRect>

#include <span>

class QMdiSubWindow;

namespace jarv::qt {

/// The place of the n-th window of a cascade, counted from the back.
QRect CascadePlace(const QRect& room, int n);

/// Lines up minimized windows along the bottom, and gives the room that is left above them.
QRect ArrangeIcons(std::span<QMdiSubWindow* const> icons, const QRect& room);

/// The windows come from the front to the back.
void ArrangeWindows(std::span<QMdiSubWindow* const> windows, const QRect& room,
                    KitMdiFrame::Arrangement arrangement);

} // namespace jarv::qt
