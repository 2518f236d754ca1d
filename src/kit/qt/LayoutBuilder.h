#pragma once

#include "kit/ui/DialogLayout.h"

class QListView;
class QWidget;

namespace jarv::qt {

/// Fills a dialog with the controls of a layout, each named by its id.
void BuildLayout(QWidget& dialog, const LayoutItem& content);

/// An empty list that selects one line at a time.
QListView* MakeListView(QWidget* parent);

} // namespace jarv::qt
