#pragma once

#include "language/help/WinHelpFile.h"

namespace jarv {

inline constexpr std::string_view HelpIndexExtension = ".JIX";

/// What quick help keeps of a help file, in a text file of the help directory.
struct HelpIndex {
    std::string helpFile;
    std::optional<std::string> title;
    std::vector<std::string> keywords;
};

/// A name without an extension stands for one with ".HLP". A failure leaves the index as it was.
[[nodiscard]] HelpFileResult BuildHelpIndex(std::string helpFile, const std::string& indexPath);

std::optional<HelpIndex> ReadHelpIndex(const std::string& path);

/// The complete paths of the indexes in the help directory.
std::vector<std::string> HelpIndexPaths();

bool KeywordBeginsWith(std::string_view keyword, std::string_view word);

} // namespace jarv
