/*
 * Acts as a user who does random things to whatever widget, popup or dialog it is given. Each
 * choice comes from the dice, so the same seed and the same program state repeat the same actions.
 * The witness is told of an action before it happens, which leaves the fatal one on record if the
 * program crashes. Mouse gestures share the position, window, clock and held button, and a button
 * may stay down from one call to the next.
 */
#include "support/monkey/Hands.h"

#include "kit/qt/Convert.h"
#include "support/Keystrokes.h"
#include "support/Offscreen.h"
#include "support/PrintForm.h"
#include "support/monkey/Playground.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QtTest/qtestmouse.h>

namespace jarv::test {
namespace {

constexpr const char* NamedKeys[] = {"Left",   "Right",    "Up",     "Down",   "Home",   "End",
                                     "PageUp", "PageDown", "Back",   "Delete", "Insert", "Return",
                                     "Space",  "Tab",      "Escape", "Minus"};

/// Longer than a double click may take.
constexpr int MousePause = 1000;

std::string Describe(const QWidget& widget)
{
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    return widget.metaObject()->className() +
           (' ' + (button ? button->text() : widget.objectName())).toStdString();
}

std::vector<QWidget*> ControlsOf(QWidget& window)
{
    std::vector<QWidget*> controls;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // Leaves out the controls of child windows, which findChildren finds as well. Buttons
        // count even if they take no focus, as those of a tool bar often do.
        if (control->window() == &window && control->isVisible() && control->isEnabled() &&
            (control->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(control)))
            controls.push_back(control);
    }
    return controls;
}

} // namespace

Hands::Hands(Dice& dice, Playground& playground, Witness witness)
    : dice_(dice), playground_(playground), witness_(std::move(witness))
{
}

void Hands::Press(const std::string& chords)
{
    witness_("press " + chords);
    SendChords(chords, [] {});
}

void Hands::PressAnyKey()
{
    // Repeated entries are weights: three of the nine give no modifier.
    std::string chord = dice_.Pick({"", "", "", "Shift+", "Shift+", "Ctrl+", "Ctrl+", "Alt+", "Ctrl+Shift+"});
    // A tenth of the keys are function keys, nine fortieths are characters, and the rest are named
    // keys.
    if (dice_.OneIn(10))
        chord += 'F' + std::to_string(dice_.Between(1, 12));
    else if (dice_.OneIn(4))
        chord += dice_.Pick(std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789[]"));
    else
        chord += dice_.Pick(NamedKeys);
    Press(chord);
}

void Hands::TypeWord()
{
    const std::string word = dice_.Pick(
        {"x", " ", "if ", "for ", "{", "}", "{\n", "(", "/*", "*/", "\"", "\t", "\n", "7", "wrod ", "\xE9"});
    witness_("type " + word);
    // Unlike User::Type, nothing settles between the characters.
    for (const char character : word)
        SendCharacter(character);
}

void Hands::UseMouse(QWidget& widget)
{
    // An earlier hold is finished first, in the window where it began; the widget passed in plays
    // no part then.
    if (held_ != Qt::NoButton) {
        witness_("drag on and release");
        Drag();
        return Release();
    }
    if (dice_.OneIn(6))
        return TurnWheel(widget);

    // The divisor favours the upper left, where the content tends to be: a width of 300 divided by
    // 3 gives 0 to 99. The braces fix the order of evaluation, and with it the order of the draws.
    const QPoint point{dice_.Below(widget.width() / dice_.Between(1, 3)),
                       dice_.Below(widget.height() / dice_.Between(1, 3))};
    mouse_ = widget.mapTo(widget.window(), point);
    mouseWindow_ = widget.window()->windowHandle();
    // The clock is not real time. Each event adds 1 ms, so the two presses of a double-click are 2
    // ms apart, while this pause keeps separate gestures from merging into one.
    mouseTime_ += MousePause;
    modifiers_ = dice_.Pick({Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier});
    const Qt::MouseButton button =
        dice_.OneIn(8) ? dice_.Pick({Qt::RightButton, Qt::MiddleButton}) : Qt::LeftButton;
    const std::string gesture = dice_.Pick({"click", "click", "double-click", "drag", "drag", "hold"});
    witness_(gesture + " button " + std::to_string(button) + " at " + std::to_string(point.x()) + ',' +
             std::to_string(point.y()) + " of " + Describe(widget));

    SendMouse(QEvent::MouseMove, Qt::NoButton);
    // The button is stored before the call runs, so the press event already reports it as down.
    SendMouse(QEvent::MouseButtonPress, held_ = button);
    if (gesture == "double-click") {
        Release();
        // Qt recognises the double-click by itself, from two presses close together in time and
        // place.
        SendMouse(QEvent::MouseButtonPress, held_ = button);
    } else if (gesture != "click") {
        // Both drag and hold move the mouse; hold then skips the release below.
        Drag();
    }
    if (gesture != "hold")
        Release();
}

void Hands::WorkPopup(QWidget& popup)
{
    auto* menu = qobject_cast<QMenu*>(&popup);
    // A menu gets one of its items two times in three, grayed ones and separators included.
    // Otherwise it is treated like any other popup.
    if (menu && !menu->isEmpty() && !dice_.OneIn(3)) {
        QAction* item = dice_.Pick(menu->actions());
        witness_("choose " + item->text().toStdString());
        menu->setActiveAction(item);
        SendChords("Return", [] {});
    } else if (dice_.OneIn(3)) {
        UseMouse(popup);
    } else {
        Press(dice_.Pick({"Down", "Up", "Left", "Right", "Return", "Escape", "Escape", "F1", "S"}));
    }
}

void Hands::WorkDialog(QWidget& dialog)
{
    // These two come first, because working their controls at random could reach foreign files or
    // a printer.
    if (auto* fileDialog = qobject_cast<QFileDialog*>(&dialog))
        return WorkFileDialog(*fileDialog);
    if (dialog.inherits("QPrintDialog"))
        return WorkPrintDialog(dialog);

    const std::vector<QWidget*> controls = ControlsOf(dialog);
    // A dialog without usable controls is closed, or nothing could ever get past it.
    if (controls.empty() || dice_.OneIn(60)) {
        witness_("close");
        dialog.close();
    } else if (dice_.OneIn(16)) {
        Press(dice_.Pick({"Return", "Return", "Escape"}));
    } else if (dice_.OneIn(8)) {
        PressAnyKey();
    } else {
        // About four in five calls end here: 59/60 times 15/16 times 7/8.
        WorkControl(*dice_.Pick(controls));
    }
}

void Hands::Answer(QWidget& dialog, const std::string& text)
{
    witness_("answer " + text);
    // The text goes to whichever control has the focus, so the dialog must have one.
    ReplaceText(dialog.focusWidget(), text);
    SendChords("Return", [] {});
}

void Hands::WorkControl(QWidget& control)
{
    auto* combo = qobject_cast<QComboBox*>(&control);
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        witness_("click " + Describe(control));
        // click does not move the focus as a real mouse click would, so that is done first and the
        // control left behind notices.
        button->setFocus(Qt::MouseFocusReason);
        button->click();
    } else if (combo && combo->count() > 0 && (!combo->isEditable() || dice_.OneIn(3))) {
        const int row = dice_.Below(combo->count());
        witness_("select row " + std::to_string(row) + " of " + Describe(control));
        combo->setCurrentIndex(row);
        // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so
        // handlers of that signal need this.
        Q_EMIT combo->activated(row);
    } else if (combo || control.inherits("QLineEdit") || control.inherits("QPlainTextEdit")) {
        const std::string text = playground_.AnyText();
        // Only the note is cut to 80 bytes; the control gets the whole text.
        witness_("fill " + Describe(control) + " with " + text.substr(0, 80));
        control.setFocus(Qt::MouseFocusReason);
        ReplaceText(&control, text);
    } else {
        UseMouse(control);
    }
}

/// By name only, so as not to wander out of the playground.
void Hands::WorkFileDialog(QFileDialog& dialog)
{
    if (dice_.OneIn(6))
        return Press("Escape");

    std::string name = playground_.AnyFile();
    if (dice_.OneIn(3))
        name = dice_.Pick({"M1.MAC", "play.jm", "English.DIC", "fresh", "*.c", R"("main.c" "main.h")"});
    if (auto* readOnly = dialog.findChild<QCheckBox*>())
        readOnly->setChecked(dice_.OneIn(4));
    witness_("choose " + name);
    dialog.findChild<QLineEdit*>("fileNameEdit")->setText(qt::ToQt(name));
    // Called through the base class, because QFileDialog makes accept protected. The dialog may
    // refuse the name and stay open.
    static_cast<QDialog&>(dialog).accept();
}

/// Never to a real printer.
void Hands::WorkPrintDialog(QWidget& dialog)
{
    // An empty file name cancels the dialog. The first page is 0 to 2 and the last 2 to 4, so the
    // range is never reversed.
    const PrintForm form{.pdfFile = dice_.OneIn(3) ? "" : playground_.AnyFile() + ".pdf",
                         .all = dice_.OneIn(2),
                         .fromPage = dice_.Below(3),
                         .toPage = dice_.Between(2, 4),
                         .copies = dice_.Below(3)};
    witness_("print to " + form.pdfFile);
    FillPrintDialog(dialog, form);
}

void Hands::TurnWheel(QWidget& widget)
{
    const QPoint turn(dice_.Between(-1, 1), dice_.Between(-4, 4));
    witness_("turn the wheel over " + Describe(widget));
    const QPoint centre = widget.rect().center();
    // The wheel goes directly to the widget, past the window and its grabs, unlike the events of
    // SendMouse.
    QWheelEvent event(centre, widget.mapToGlobal(centre), {}, turn * QWheelEvent::DefaultDeltasPerStep, {},
                      {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&widget, &event);
}

/// Enters Qt where the desktop's events do, so that grabs, popups and modal dialogs have their say.
void Hands::SendMouse(QEvent::Type type, Qt::MouseButton button)
{
    // An earlier event of the same gesture may have closed the window; the rest of the gesture is
    // then dropped.
    if (mouseWindow_ && mouseWindow_->isVisible()) {
        qt_handleMouseEvent(mouseWindow_, mouse_, mouseWindow_->mapToGlobal(mouse_), held_, button, type,
                            modifiers_, ++mouseTime_);
    }
}

void Hands::Drag()
{
    for (int moves = dice_.Between(1, 3); moves > 0; --moves) {
        const int reach = dice_.Pick({20, 100, 600});
        // The moves add up and are not clipped, so a reach of 600 can carry the mouse far outside
        // the window.
        mouse_ += QPoint{dice_.Between(-reach, reach), dice_.Between(-reach, reach)};
        SendMouse(QEvent::MouseMove, Qt::NoButton);
    }
}

void Hands::Release()
{
    // The exchange clears the held button before the event is sent, so the release names the
    // button but no longer reports it as down. It is cleared even when the window is gone.
    if (held_ != Qt::NoButton)
        SendMouse(QEvent::MouseButtonRelease, std::exchange(held_, Qt::NoButton));
}

} // namespace jarv::test
