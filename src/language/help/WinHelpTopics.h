#pragma once

#include "language/help/WinHelpFile.h"

namespace jarv {

struct WinHelpTopic {
    std::string title;
    std::string text;
};

/// The topics that a keyword leads to, as plain text. None when they are damaged, or packed in a way that
/// came after WinHelp 3.1.
std::vector<WinHelpTopic> ReadTopics(const WinHelpFile& file, const WinHelpFile::Keyword& keyword);

} // namespace jarv
