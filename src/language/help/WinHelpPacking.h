#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

// The two ways in which WinHelp files pack their text. Damaged input gives nothing.

/// Undoes the LZ77 packing, and stops when it has that many bytes.
std::optional<std::string> Unpack(std::string_view packed, std::size_t limit);

/// The table of frequent words in the internal file "|Phrases".
std::optional<std::vector<std::string>> ReadPhrases(std::string_view file, bool packed);

/// Puts the words in the place of their numbers, and stops when it has that many bytes.
std::optional<std::string> ExpandPhrases(std::string_view text, const std::vector<std::string>& phrases,
                                         std::size_t limit);

} // namespace jarv
