#pragma once

#include <cstdint>
#include <string_view>

namespace jarv {

/// An entry of the string table.
enum class Text : std::uint16_t {
#define JARV_TEXT(number, name, text) name = number,
#include "resources/Strings.def"
#undef JARV_TEXT
};

/// The entry as it stands, with its "%s" unfilled.
std::string_view LoadMessage(Text entry);

inline constexpr std::string_view ApplicationTitle = "Jarv for Windows";
inline constexpr std::string_view ErrorCaption = "Jarv Error";
inline constexpr std::string_view VersionText = "Version 2.50";
inline constexpr std::string_view MakerNotice = "Brenmoor Pty Ltd, tools for the programmer.";

} // namespace jarv
