#pragma once

#include "support/User.h"

#include <QDialog>
#include <QMouseEvent>
#include <QPointer>

namespace jarv::test {

// What the user and the dialog driver share.

struct DialogDriver::Impl {
    QPointer<QDialog> dialog;
};

/// Must come before the application object, and gives the name for it.
const char* PrepareOffscreen();

/// Handles what is pending and what that leads to. No timer ticks, so no test depends on real time.
void HandlePendingEvents();

/// Gives the keyboard to the top-level window of a widget.
void GoTo(QWidget& widget);

void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers = {});

/// Of an edit field or a combo box; false for a control that takes no text.
bool ReplaceText(QWidget* control, std::string_view text);

/// Without its mnemonic mark and its key hint.
std::string PlainText(const QString& label);

} // namespace jarv::test
