/*
 * Translates Qt's key events into the program's keys, modifiers and typed text. FromQt gets the
 * key from KeyOf, which tries function keys, the line feed and the named keys before TypingKey
 * looks at the keypad, letters, digits and punctuation. The first match wins, so the order of
 * these steps matters. A key that nothing matches becomes Key::None, while TypedText works out the
 * text of an event separately.
 */
#include "kit/qt/Keys.h"

#include "kit/qt/Convert.h"

#include <algorithm>
#include <span>

namespace jarv {
namespace {

struct NamedKey {
    Qt::Key qtKey;
    Key key;
};

// Several Qt keys may share one key: Shift+Tab arrives as Backtab, and both Enter keys count as
// Return.
constexpr NamedKey NamedKeys[] = {
    {Qt::Key_Backspace, Key::Back},
    {Qt::Key_Tab, Key::Tab},
    {Qt::Key_Backtab, Key::Tab},
    {Qt::Key_Clear, Key::Clear},
    {Qt::Key_Return, Key::Return},
    {Qt::Key_Enter, Key::Return},
    {Qt::Key_Shift, Key::Shift},
    {Qt::Key_Control, Key::Control},
    {Qt::Key_Alt, Key::Alt},
    {Qt::Key_Pause, Key::Pause},
    {Qt::Key_CapsLock, Key::CapsLock},
    {Qt::Key_Escape, Key::Escape},
    {Qt::Key_Space, Key::Space},
    {Qt::Key_PageUp, Key::PageUp},
    {Qt::Key_PageDown, Key::PageDown},
    {Qt::Key_End, Key::End},
    {Qt::Key_Home, Key::Home},
    {Qt::Key_Left, Key::Left},
    {Qt::Key_Up, Key::Up},
    {Qt::Key_Right, Key::Right},
    {Qt::Key_Down, Key::Down},
    {Qt::Key_Select, Key::Select},
    {Qt::Key_Execute, Key::Execute},
    {Qt::Key_Print, Key::Snapshot},
    {Qt::Key_Insert, Key::Insert},
    {Qt::Key_Delete, Key::Delete},
    {Qt::Key_Help, Key::Help},
    {Qt::Key_NumLock, Key::NumLock},
    {Qt::Key_ScrollLock, Key::ScrollLock},
};

constexpr NamedKey KeypadKeys[] = {
    {Qt::Key_Asterisk, Key::Multiply}, {Qt::Key_Plus, Key::Add},       {Qt::Key_Comma, Key::Separator},
    {Qt::Key_Minus, Key::Subtract},    {Qt::Key_Period, Key::Decimal}, {Qt::Key_Slash, Key::Divide},
};

/// Punctuation goes by its character, wherever the layout has put that.
struct PunctuationKey {
    char plain;
    char shifted;
    Key key;
};

// Qt reports the character that is typed, so both are listed: ';' and ':' lead to the same key.
constexpr PunctuationKey PunctuationKeys[] = {
    {';', ':', Key{0xBA}},  {'=', '+', Key{0xBB}}, {',', '<', Key{0xBC}},  {'-', '_', Key{0xBD}},
    {'.', '>', Key{0xBE}},  {'/', '?', Key{0xBF}}, {'`', '~', Key{0xC0}},  {'[', '{', Key{0xDB}},
    {'\\', '|', Key{0xDC}}, {']', '}', Key{0xDD}}, {'\'', '"', Key{0xDE}},
};

/// The digit keys go by their place, because layouts differ in what they type with and without Shift.
constexpr std::string_view DigitRow = "1234567890";
constexpr quint32 DigitRowScanCode = 10;

constexpr quint32 AltGrMask = 0x80;

Key Find(std::span<const NamedKey> keys, int code)
{
    const auto found = std::ranges::find(keys, code, &NamedKey::qtKey);
    return found == keys.end() ? Key::None : found->key;
}

bool IsLetterKey(int code)
{
    return code >= Qt::Key_A && code <= Qt::Key_Z;
}

bool IsDigitKey(int code)
{
    return code >= Qt::Key_0 && code <= Qt::Key_9;
}

Key KeypadKey(int code)
{
    // Key_7 becomes the seventh key after Numpad0. With NumLock off, Qt reports Key_Home instead,
    // which NamedKeys has already taken.
    if (IsDigitKey(code))
        return static_cast<Key>(static_cast<int>(Key::Numpad0) + code - Qt::Key_0);
    return Find(KeypadKeys, code);
}

Key TypingKey(const QKeyEvent& event)
{
    const int code = event.key();
    // Decided before the punctuation, so that the keypad's plus becomes Add and not the key that
    // types '='.
    if (event.modifiers() & Qt::KeypadModifier)
        return KeypadKey(code);
    // With AltGr a key is there for the character it types, so it must not pass for a letter or
    // digit key.
    if (event.modifiers() & Qt::GroupSwitchModifier || event.nativeModifiers() & AltGrMask)
        return Key::None;
    // Qt's codes for these are the ASCII codes of the capital letters and the digits, and the cast
    // relies on Key having the same.
    if (IsLetterKey(code) || IsDigitKey(code))
        return static_cast<Key>(code);
    // Scan code 10 gives '1' and 19 gives '0', so Shift+1 is still the key 1 though it types '!'.
    // The subtraction is unsigned: a code below 10 wraps to a huge number and fails the test.
    if (const quint32 place = event.nativeScanCode() - DigitRowScanCode; place < DigitRow.size())
        return CharacterKey(DigitRow[place]);
    for (const auto& [plain, shifted, key] : PunctuationKeys) {
        if (code == plain || code == shifted)
            return key;
    }
    return Key::None;
}

Key KeyOf(const QKeyEvent& event)
{
    if (event.key() >= Qt::Key_F1 && event.key() <= Qt::Key_F24)
        return FunctionKey(event.key() - Qt::Key_F1 + 1);
    // Qt has no name for the Linefeed key, which programs that type for the user end their lines with.
    if (event.text() == u'\n' && !IsLetterKey(event.key()))
        return Key::Return;
    // The table must come before TypingKey: the keypad's Enter carries the keypad modifier, and
    // KeypadKey knows only digits and operators.
    const Key named = Find(NamedKeys, event.key());
    return named != Key::None ? named : TypingKey(event);
}

/// Chords with the logo key are the desktop's.
bool IsDesktopChord(const QKeyEvent& event)
{
    // The logo key pressed alone is not a chord.
    return event.modifiers() & Qt::MetaModifier && event.key() != Qt::Key_Meta;
}

std::string ControlCharacter(int code)
{
    // The codes run from 'A' to '_', and '@' lies just below them: Ctrl+A gives 1, Ctrl+[ gives 27
    // and Ctrl+_ gives 31.
    if (code >= Qt::Key_A && code <= Qt::Key_Underscore)
        return {static_cast<char>(code - Qt::Key_At)};
    if (code == Qt::Key_Space)
        return " ";
    return {};
}

} // namespace

// Knows only the punctuation keys, and gives the character without Shift; a letter or digit key
// gives nothing.
std::optional<char> KeyCharacter(Key key)
{
    const auto* found = std::ranges::find(PunctuationKeys, key, &PunctuationKey::key);
    return found == std::end(PunctuationKeys) ? std::nullopt : std::optional(found->plain);
}

namespace qt {

Modifiers FromQt(Qt::KeyboardModifiers modifiers)
{
    const auto flag = [&](Qt::KeyboardModifier qtFlag, Modifiers ours) {
        return modifiers & qtFlag ? ours : Modifiers::None;
    };
    return flag(Qt::ShiftModifier, Modifiers::Shift) | flag(Qt::ControlModifier, Modifiers::Ctrl) |
           flag(Qt::AltModifier, Modifiers::Alt);
}

KeyEvent FromQt(const QKeyEvent& event)
{
    // A desktop chord keeps its modifiers but loses its key, so that it cannot match a command.
    return {.key = IsDesktopChord(event) ? Key::None : KeyOf(event),
            .modifiers = FromQt(event.modifiers()),
            .down = event.type() != QEvent::KeyRelease,
            .repeat = event.isAutoRepeat()};
}

// A ShortcutOverride belongs here because Qt sends it ahead of a press; FromQt reports it as a key
// going down.
bool IsKeyEvent(const QEvent& event)
{
    const QEvent::Type type = event.type();
    return type == QEvent::ShortcutOverride || type == QEvent::KeyPress || type == QEvent::KeyRelease;
}

std::string TypedText(const QKeyEvent& event)
{
    // Delete can come with a control character as its text, which must not be typed.
    if (IsDesktopChord(event) || event.key() == Qt::Key_Delete)
        return {};
    // With Ctrl held, the character is worked out from the key, and the event's own text is
    // ignored.
    if (event.modifiers() & Qt::ControlModifier)
        return ControlCharacter(event.key());
    return ToDocument(event.text());
}

} // namespace qt
} // namespace jarv
