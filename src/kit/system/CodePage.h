#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jarv {

// "ANSI" is Windows-1252 and "OEM" is code page 437. Every conversion from a code page takes all 256 bytes
// there and back: bytes whose character the other page lacks are paired with each other.

std::string OemToAnsi(std::string_view bytes);
std::string AnsiToOem(std::string_view bytes);
/// Needs no memory.
char AnsiToOem(char byte) noexcept;

/// The five bytes that Windows-1252 leaves undefined become the control characters of the same number.
char16_t AnsiToUnicode(char byte);
std::optional<char> UnicodeToAnsi(char32_t character);

std::u16string AnsiToUtf16(std::string_view bytes);
/// Each character that Windows-1252 lacks becomes a question mark.
std::string Utf32ToAnsi(std::u32string_view text);

/// Overlong forms and surrogates are not valid.
bool IsValidUtf8(std::string_view bytes);

} // namespace jarv
