#include "editor/keys/KeyStroke.h"

#include <algorithm>

namespace jarv {
namespace {

constexpr KeyName AllKeyNames[] = {
    {Key{'0'}, "VK_0", "0"},
    {Key{'1'}, "VK_1", "1"},
    {Key{'2'}, "VK_2", "2"},
    {Key{'3'}, "VK_3", "3"},
    {Key{'4'}, "VK_4", "4"},
    {Key{'5'}, "VK_5", "5"},
    {Key{'6'}, "VK_6", "6"},
    {Key{'7'}, "VK_7", "7"},
    {Key{'8'}, "VK_8", "8"},
    {Key{'9'}, "VK_9", "9"},
    {Key{'A'}, "VK_A", "A"},
    {Key{'B'}, "VK_B", "B"},
    {Key{'C'}, "VK_C", "C"},
    {Key{'D'}, "VK_D", "D"},
    {Key{'E'}, "VK_E", "E"},
    {Key{'F'}, "VK_F", "F"},
    {Key{'G'}, "VK_G", "G"},
    {Key{'H'}, "VK_H", "H"},
    {Key{'I'}, "VK_I", "I"},
    {Key{'J'}, "VK_J", "J"},
    {Key{'K'}, "VK_K", "K"},
    {Key{'L'}, "VK_L", "L"},
    {Key{'M'}, "VK_M", "M"},
    {Key{'N'}, "VK_N", "N"},
    {Key{'O'}, "VK_O", "O"},
    {Key{'P'}, "VK_P", "P"},
    {Key{'Q'}, "VK_Q", "Q"},
    {Key{'R'}, "VK_R", "R"},
    {Key{'S'}, "VK_S", "S"},
    {Key{'T'}, "VK_T", "T"},
    {Key{'U'}, "VK_U", "U"},
    {Key{'V'}, "VK_V", "V"},
    {Key{'W'}, "VK_W", "W"},
    {Key{'X'}, "VK_X", "X"},
    {Key{'Y'}, "VK_Y", "Y"},
    {Key{'Z'}, "VK_Z", "Z"},
    {Key{0x09}, "VK_TAB", "Tab"},
    {Key{0x01}, "VK_LBUTTON", "Lbutton"},
    {Key{0x02}, "VK_RBUTTON", "Rbutton"},
    {Key{0x03}, "VK_CANCEL", "Cancel"},
    {Key{0x04}, "VK_MBUTTON", "Mbutton"},
    {Key{0x08}, "VK_BACK", "Back"},
    {Key{0x0C}, "VK_CLEAR", "Clear"},
    {Key{0x0D}, "VK_RETURN", "Return"},
    {Key{0x10}, "VK_SHIFT", "Shift"},
    {Key{0x11}, "VK_CONTROL", "Control"},
    {Key{0x12}, "VK_MENU", "Menu"},
    {Key{0x13}, "VK_PAUSE", "Pause"},
    {Key{0x14}, "VK_CAPITAL", "Capital"},
    {Key{0x1B}, "VK_ESCAPE", "Escape"},
    {Key{0x20}, "VK_SPACE", "Space"},
    {Key{0x21}, "VK_PRIOR", "Prior"},
    {Key{0x22}, "VK_NEXT", "Next"},
    {Key{0x23}, "VK_END", "End"},
    {Key{0x24}, "VK_HOME", "Home"},
    {Key{0x25}, "VK_LEFT", "Left"},
    {Key{0x26}, "VK_UP", "Up"},
    {Key{0x27}, "VK_RIGHT", "Right"},
    {Key{0x28}, "VK_DOWN", "Down"},
    {Key{0x29}, "VK_SELECT", "Select"},
    {Key{0x2A}, "VK_PRINT", "Print"},
    {Key{0x2B}, "VK_EXECUTE", "Execute"},
    {Key{0x2C}, "VK_SNAPSHOT", "Snapshot"},
    {Key{0x2D}, "VK_INSERT", "Insert"},
    {Key{0x2E}, "VK_DELETE", "Delete"},
    {Key{0x2F}, "VK_HELP", "Help"},
    {Key{0x60}, "VK_NUMPAD0", "Numpad0"},
    {Key{0x61}, "VK_NUMPAD1", "Numpad1"},
    {Key{0x62}, "VK_NUMPAD2", "Numpad2"},
    {Key{0x63}, "VK_NUMPAD3", "Numpad3"},
    {Key{0x64}, "VK_NUMPAD4", "Numpad4"},
    {Key{0x65}, "VK_NUMPAD5", "Numpad5"},
    {Key{0x66}, "VK_NUMPAD6", "Numpad6"},
    {Key{0x67}, "VK_NUMPAD7", "Numpad7"},
    {Key{0x68}, "VK_NUMPAD8", "Numpad8"},
    {Key{0x69}, "VK_NUMPAD9", "Numpad9"},
    {Key{0x6A}, "VK_MULTIPLY", "Multiply"},
    {Key{0x6B}, "VK_ADD", "Plus"},
    {Key{0x6C}, "VK_SEPARATOR", "Separator"},
    {Key{0x6D}, "VK_SUBTRACT", "Minus"},
    {Key{0x6E}, "VK_DECIMAL", "Decimal"},
    {Key{0x6F}, "VK_DIVIDE", "Divide"},
    {Key{0x70}, "VK_F1", "F1"},
    {Key{0x71}, "VK_F2", "F2"},
    {Key{0x72}, "VK_F3", "F3"},
    {Key{0x73}, "VK_F4", "F4"},
    {Key{0x74}, "VK_F5", "F5"},
    {Key{0x75}, "VK_F6", "F6"},
    {Key{0x76}, "VK_F7", "F7"},
    {Key{0x77}, "VK_F8", "F8"},
    {Key{0x78}, "VK_F9", "F9"},
    {Key{0x79}, "VK_F10", "F10"},
    {Key{0x7A}, "VK_F11", "F11"},
    {Key{0x7B}, "VK_F12", "F12"},
    {Key{0x7C}, "VK_F13", "F13"},
    {Key{0x7D}, "VK_F14", "F14"},
    {Key{0x7E}, "VK_F15", "F15"},
    {Key{0x7F}, "VK_F16", "F16"},
    {Key{0x80}, "VK_F17", "F17"},
    {Key{0x81}, "VK_F18", "F18"},
    {Key{0x82}, "VK_F19", "F19"},
    {Key{0x83}, "VK_F20", "F20"},
    {Key{0x84}, "VK_F21", "F21"},
    {Key{0x85}, "VK_F22", "F22"},
    {Key{0x86}, "VK_F23", "F23"},
    {Key{0x87}, "VK_F24", "F24"},
    {Key{0x90}, "VK_NUMLOCK", "NumLock"},
    {Key{0x91}, "VK_SCROLL", "Scroll"},
    {Key{0xC0}, "VK_0xC0", ""},
    {Key{0xBD}, "VK_0xBD", "Minus"},
    {Key{0xBB}, "VK_0xBB", ""},
    {Key{0xDC}, "VK_0xDC", ""},
    {Key{0xDB}, "VK_0xDB", ""},
    {Key{0xDD}, "VK_0xDD", "]"},
    {Key{0xBA}, "VK_0xBA", ""},
    {Key{0xDE}, "VK_0xDE", ""},
    {Key{0xBC}, "VK_0xBC", ""},
    {Key{0xBE}, "VK_0xBE", ""},
    {Key{0xBF}, "VK_0xBF", ""},
};

std::string DisplayName(Key key)
{
    const auto* row = std::ranges::find(AllKeyNames, key, &KeyName::key);
    if (row == std::end(AllKeyNames))
        return {};
    if (!row->displayName.empty())
        return std::string(row->displayName);
    const auto character = KeyCharacter(key);
    return character ? std::string(1, *character) : std::string();
}

} // namespace

std::span<const KeyName> KeyNames()
{
    return AllKeyNames;
}

std::optional<std::string> KeyText(KeyStroke stroke)
{
    static constexpr const char* modifierWords[] = {"",     "Shift+",    "Ctrl+", "Ctrl+Shift+",
                                                    "Alt+", "Alt+Shift+"};
    const auto modifiers = static_cast<std::size_t>(stroke.modifiers);
    if (modifiers >= std::size(modifierWords))
        return std::nullopt;
    return modifierWords[modifiers] + DisplayName(stroke.key);
}

} // namespace jarv
