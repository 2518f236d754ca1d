#pragma once

class QDialog;
class QWidget;

namespace jarv {

class KitWindow;

namespace qt {

/// The top-level window that a dialog belongs to: the modal dialog that is running, else its owner's, else
/// the frame.
QWidget* DialogParent(const KitWindow* owner);

/// Shows a dialog, and keeps back what is typed until the dialog has the keyboard.
void ShowDialog(QDialog& dialog);

/// Gives the keyboard back to the parent of a dialog that has left the screen.
void ReturnKeyboard(const QDialog& dialog);

/// Shows a dialog and waits for its end; true when it was accepted. The help window stays usable meanwhile.
bool RunModal(QDialog& dialog);

/// What F1 asks the frame for in a dialog that is not built from a layout: 0 unless it is given a number.
void SetHelpNumber(QDialog& dialog, int number);
int HelpNumberOf(const QWidget& window);

} // namespace qt
} // namespace jarv
