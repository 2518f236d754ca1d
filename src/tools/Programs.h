#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jarv {

/// The helper that joins a command's error output to its standard output, and how a command asks for it.
inline constexpr std::string_view ErrorHelperName = "jStdErr";
inline constexpr std::string_view ErrorHelperPrefix = "jStdErr ";

/// The complete path of a program or a batch file, looked for in the directory (the current one when that is
/// empty) and along the PATH.
std::optional<std::string> LocateProgram(std::string_view name, const std::string& directory = {});

/// Lets every started program find the helper.
void PutProgramDirectoryOnPath();

/// Whether the file is one for the command processor to run: a binary, a script or a batch file.
bool IsDosProgram(const std::string& path);

} // namespace jarv
