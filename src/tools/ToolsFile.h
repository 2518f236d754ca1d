#pragma once

#include "tools/ToolRecord.h"

#include <vector>

namespace jarv {

/// As many as the Tools menu has commands for.
inline constexpr int MaxTools = 15;

/// The tools of "JarvTool.INF". A file that cannot be used is reported, and gives none.
std::vector<ToolRecord> ReadToolsFile();
/// A failure is reported.
bool WriteToolsFile(const std::vector<ToolRecord>& tools);
/// Whether each text of the tool fits its field of the file.
bool FitsToolsFile(const ToolRecord& tool);

} // namespace jarv
