#pragma once

#include "support/monkey/Dice.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <string>

class QFileDialog;

namespace jarv::test {

class Playground;

/// Works keyboard, mouse and controls at random, in windows that it knows nothing about.
class Hands {
public:
    /// Is told of each deed before it is done.
    using Witness = std::function<void(const std::string&)>;

    Hands(Dice& dice, Playground& playground, Witness witness);

    void Press(const std::string& chords);
    void PressAnyKey();
    void TypeWord();
    /// Somewhere in the widget. The button may stay down until the mouse is next used.
    void UseMouse(QWidget& widget);

    void WorkPopup(QWidget& popup);
    void WorkDialog(QWidget& dialog);
    /// Fills in the field that has the focus, and presses Return.
    void Answer(QWidget& dialog, const std::string& text);

private:
    void WorkControl(QWidget& control);
    void WorkFileDialog(QFileDialog& dialog);
    void WorkPrintDialog(QWidget& dialog);
    void TurnWheel(QWidget& widget);
    void SendMouse(QEvent::Type type, Qt::MouseButton button);
    void Drag();
    void Release();

    Dice& dice_;
    Playground& playground_;
    Witness witness_;
    QPointer<QWindow> mouseWindow_;
    QPoint mouse_;
    Qt::MouseButton held_ = Qt::NoButton;
    Qt::KeyboardModifiers modifiers_;
    int mouseTime_ = 0;
};

} // namespace jarv::test
