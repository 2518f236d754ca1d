#pragma once

#include "tools/ToolRecord.h"

#include <vector>

namespace jarv {

/// As many as the Tools menu has commands for.
inline constexpr int MaxTools = 15;

/// The tools of "JarvTool.INF". A file that cannot be used, a newer version's among them, is reported and
/// gives none; a record that is cut short or damaged is reported and left out, and the others are kept.
std::vector<ToolRecord> ReadToolsFile();
/// A failure is reported.
bool WriteToolsFile(const std::vector<ToolRecord>& tools);
/// Whether each text of the tool fits its field of the file.
bool FitsToolsFile(const ToolRecord& tool);

} // namespace jarv
