#pragma once

#include "tools/ShellText.h"

#include <optional>
#include <string>
#include <string_view>

namespace jarv {

/// A compile or make command as the user writes it in a dialog: with the word SAMPLE for the file.
struct SampleCommand {
    /// Nothing when the line lacks that word.
    static std::optional<SampleCommand> Parse(std::string_view line);

    std::string format; ///< With "%s" for the file.
    std::string sample; ///< The whole word, such as "SAMPLE.CPP".
};

/// The format with the file in the place of each "%s".
ShellText FillFormat(std::string_view format, std::string_view file);

} // namespace jarv
