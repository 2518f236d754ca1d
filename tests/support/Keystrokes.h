#pragma once

#include <functional>
#include <string_view>

namespace jarv::test {

// Keys enter Qt where the desktop's do, and go to the window that has the keyboard.

/// Calls `between` after each chord.
void SendChords(std::string_view chords, const std::function<void()>& between);
/// A Windows-1252 character, as the key of a US keyboard that types it.
void SendCharacter(char character);

} // namespace jarv::test
