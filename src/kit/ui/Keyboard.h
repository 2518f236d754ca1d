#pragma once

#include <cstdint>
#include <optional>

namespace jarv {

/// A key of the keyboard, by the virtual-key code that keymap files store.
enum class Key : std::uint16_t {
    None = 0x00,
    Back = 0x08,
    Tab = 0x09,
    Clear = 0x0C,
    Return = 0x0D,
    Shift = 0x10,
    Control = 0x11,
    Alt = 0x12,
    Pause = 0x13,
    CapsLock = 0x14,
    Escape = 0x1B,
    Space = 0x20,
    PageUp = 0x21,
    PageDown = 0x22,
    End = 0x23,
    Home = 0x24,
    Left = 0x25,
    Up = 0x26,
    Right = 0x27,
    Down = 0x28,
    Select = 0x29,
    Print = 0x2A,
    Execute = 0x2B,
    Snapshot = 0x2C,
    Insert = 0x2D,
    Delete = 0x2E,
    Help = 0x2F,
    Numpad0 = 0x60,
    Multiply = 0x6A,
    Add = 0x6B,
    Separator = 0x6C,
    Subtract = 0x6D,
    Decimal = 0x6E,
    Divide = 0x6F,
    F1 = 0x70,
    NumLock = 0x90,
    ScrollLock = 0x91,
};

/// The key of a digit or a capital letter.
constexpr Key CharacterKey(char c)
{
    return static_cast<Key>(c);
}

/// F1 to F24.
constexpr Key FunctionKey(int number)
{
    return static_cast<Key>(static_cast<int>(Key::F1) + number - 1);
}

enum class Modifiers : std::uint16_t { None = 0, Shift = 1, Ctrl = 2, Alt = 4 };

constexpr Modifiers operator|(Modifiers a, Modifiers b)
{
    return static_cast<Modifiers>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool Has(Modifiers set, Modifiers wanted)
{
    return (static_cast<unsigned>(set) & static_cast<unsigned>(wanted)) != 0;
}

struct KeyEvent {
    Key key = Key::None;
    Modifiers modifiers = Modifiers::None;
    bool down = true;
    bool repeat = false;
};

/// Whether the key is held, or was tapped while the program was too busy to look. Cheap enough for an
/// inner loop, and runs no command, timer or posted call.
bool IsKeyDown(Key key);

/// The lamp of Caps Lock, Num Lock or Scroll Lock.
bool IsKeyToggled(Key key);

/// The character printed on one of the punctuation keys.
std::optional<char> KeyCharacter(Key key);

} // namespace jarv
