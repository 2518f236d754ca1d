#pragma once

#include "tools/ShellText.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace jarv {

class EditorFrame;

/// Stands for the file in the format of a compile or make command.
inline constexpr std::string_view FilePlaceholder = "%s";

/// The $-variables, which stand for the current file, the cursor, the project and the directories.
class ToolVariables {
public:
    ToolVariables(EditorFrame& frame, std::function<std::string()> currentProject);

    /// Puts each variable's value in its place as it is. Not for text that a shell will read.
    std::string Expand(std::string_view text) const;
    /// For shell text: each value, and the file in the place of each "%s", reaches the program as it is.
    ShellText ExpandCommand(std::string_view command, std::optional<std::string_view> file = {}) const;

private:
    EditorFrame& frame_;
    std::function<std::string()> currentProject_;
};

} // namespace jarv
