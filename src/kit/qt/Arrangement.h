#pragma once

#include "kit/ui/KitMdi.h"

#include <QRect>

#include <span>

class QMdiSubWindow;

namespace jarv::qt {

/// The place of the n-th window of a cascade, counted from the back.
QRect CascadePlace(const QRect& room, int n);

/// The windows come from the front to the back.
void ArrangeWindows(std::span<QMdiSubWindow* const> windows, const QRect& room,
                    KitMdiFrame::Arrangement arrangement);

} // namespace jarv::qt
