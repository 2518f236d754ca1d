#pragma once

#include "kit/ui/DialogLayout.h"

class QLineEdit;
class QListView;
class QWidget;

namespace jarv::qt {

/// Fills a dialog with the controls of a layout, each named by its id.
void BuildLayout(QWidget& dialog, const LayoutItem& content);

/// Limits a field to so many characters. Where its width in columns is room for that many, it is made wide
/// enough to show them all, be they the widest characters of ASCII.
void LimitField(QLineEdit& field, int characters);

/// An empty list that selects one line at a time.
QListView* MakeListView(QWidget* parent);

} // namespace jarv::qt
