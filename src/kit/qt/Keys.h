#pragma once

#include "kit/ui/Keyboard.h"

#include <QKeyEvent>

#include <string>

namespace jarv::qt {

Modifiers FromQt(Qt::KeyboardModifiers modifiers);

/// Its key is `Key::None` when no keymap could name it: such a key only types.
KeyEvent FromQt(const QKeyEvent& event);

/// A press, a release, or Qt's announcement of a press to its shortcuts.
bool IsKeyEvent(const QEvent& event);

/// The document bytes that the key types, if any.
std::string TypedText(const QKeyEvent& event);

} // namespace jarv::qt
