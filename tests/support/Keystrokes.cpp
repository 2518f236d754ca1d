/*
 * Turns chords written as text, or single characters, into key events for the focused window.
 * Parse reads a chord and TextOf finds the text that its key would type. ChangeModifiers then
 * presses or releases modifier keys until they match, and Tap sends the key itself. Modifiers stay
 * down from one chord to the next if both need them, and are released at the end.
 */
#include "support/Keystrokes.h"

#include "kit/qt/Convert.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QtTest/qtestkeyboard.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace jarv::test {
namespace {

constexpr std::pair<Qt::KeyboardModifier, Qt::Key> ModifierKeys[] = {{Qt::ControlModifier, Qt::Key_Control},
                                                                     {Qt::AltModifier, Qt::Key_Alt},
                                                                     {Qt::ShiftModifier, Qt::Key_Shift}};

// Parse looks here before it asks QKeySequence, so these spellings win. Two names may stand for
// one key.
constexpr std::pair<std::string_view, Qt::Key> KeyNames[] = {
    {"Back", Qt::Key_Backspace},    {"PageUp", Qt::Key_PageUp}, {"Prior", Qt::Key_PageUp},
    {"PageDown", Qt::Key_PageDown}, {"Next", Qt::Key_PageDown}, {"Enter", Qt::Key_Return},
    {"Shift", Qt::Key_Shift},       {"Plus", Qt::Key_Plus},     {"Minus", Qt::Key_Minus}};

// Used in both directions: TextOf looks up the character for a key, SendCharacter the key for a
// character.
constexpr std::pair<char, Qt::Key> ControlKeys[] = {
    {'\r', Qt::Key_Return}, {'\t', Qt::Key_Tab}, {'\b', Qt::Key_Backspace}, {'\x1b', Qt::Key_Escape}};

void Send(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text = {})
{
    // Only a press without a focused window is a failure. The press may itself close the window,
    // and its release then has nowhere to go.
    if (QWindow* window = QGuiApplication::focusWindow())
        qt_handleKeyEvent(window, type, key, modifiers, text);
    else if (type == QEvent::KeyPress)
        ADD_FAILURE() << "no window has the keyboard";
}

void Tap(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    Send(QEvent::KeyPress, key, modifiers, text);
    Send(QEvent::KeyRelease, key, modifiers, text);
}

void ChangeModifiers(Qt::KeyboardModifiers& held, Qt::KeyboardModifiers wanted)
{
    // Each event carries the modifiers held before it: for Ctrl+Shift, Ctrl goes down with none
    // and Shift with Ctrl. The keypad modifier is not in the table, so "Num+" presses no key of
    // its own.
    for (const auto& [modifier, key] : ModifierKeys) {
        const bool down = wanted & modifier;
        if (held.testFlag(modifier) == down)
            continue;
        Send(down ? QEvent::KeyPress : QEvent::KeyRelease, key, held);
        held.setFlag(modifier, down);
    }
}

QKeyCombination Parse(QString chord)
{
    Qt::KeyboardModifiers modifiers;
    // Each prefix found is noted and cut out, so "Ctrl+Shift+F3" leaves "F3" with two modifiers
    // set.
    for (const auto& [prefix, modifier] : {std::pair{"Ctrl+", Qt::ControlModifier},
                                           {"Alt+", Qt::AltModifier},
                                           {"Shift+", Qt::ShiftModifier},
                                           {"Num+", Qt::KeypadModifier}}) {
        modifiers.setFlag(modifier, chord.contains(prefix));
        chord.remove(prefix);
    }
    for (const auto& [name, key] : KeyNames) {
        if (chord == qt::ToQt(name))
            return modifiers | key;
    }
    const Qt::Key key = QKeySequence(chord)[0].key();
    EXPECT_NE(key, Qt::Key_unknown) << "no such key: " << chord.toStdString();
    return modifiers | key;
}

QString TextOf(QKeyCombination chord)
{
    for (const auto& [character, key] : ControlKeys) {
        if (key == chord.key())
            return QChar(character);
    }
    // Key codes up to this one equal Latin-1 characters; function and arrow keys lie above and
    // type nothing. The table comes first, so Ctrl+Enter still has its '\r'.
    if (chord.key() > Qt::Key_ydiaeresis || chord.keyboardModifiers() & Qt::ControlModifier)
        return {};
    // Letter keys have the codes of capitals: the key A gives "a", and "A" with Shift.
    const QChar character(static_cast<int>(chord.key()));
    return chord.keyboardModifiers() & Qt::ShiftModifier ? character : character.toLower();
}

} // namespace

void SendChords(std::string_view chords, const std::function<void()>& between)
{
    Qt::KeyboardModifiers held;
    for (const QString& text : qt::ToQt(chords).split(' ', Qt::SkipEmptyParts)) {
        const QKeyCombination chord = Parse(text);
        // Qt reports Tab with Shift as a key of its own, Backtab, so that is what a window expects
        // to get.
        const bool backTab = chord.key() == Qt::Key_Tab && chord.keyboardModifiers() & Qt::ShiftModifier;
        ChangeModifiers(held, chord.keyboardModifiers());
        Tap(backTab ? Qt::Key_Backtab : chord.key(), chord.keyboardModifiers(), TextOf(chord));
        // Runs while the chord's modifiers are still held down.
        between();
    }
    ChangeModifiers(held, {});
}

void SendCharacter(char character)
{
    // The Enter key types '\r', which is also how the table lists it.
    if (character == '\n')
        character = '\r';
    const QString text = qt::DocumentToQt({&character, 1});
    const auto* control = std::ranges::find(ControlKeys, character, &std::pair<char, Qt::Key>::first);
    const int key =
        control != std::end(ControlKeys) ? int{control->second} : text.front().toUpper().unicode();

    Qt::KeyboardModifiers held;
    // Shift goes with capital letters only: 'A' and 'a' are both sent as key 65, the first with
    // Shift held.
    ChangeModifiers(held, text.front().isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
    Tap(key, held, text);
    ChangeModifiers(held, {});
}

} // namespace jarv::test
