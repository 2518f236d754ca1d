#pragma once

#include "text/files/InfoFile.h"

#include <string>
#include <string_view>

namespace jarv {

// What the files of profiles, template sets and dictionaries have in common.

inline constexpr int MaxExtensionKey = 3;

/// All that counts of an extension or a set's name: its first three characters, in upper case.
std::string ExtensionKey(std::string_view extension);

/// Empty when the name would lead out of the configuration directory.
std::string ConfigurationFilePath(std::string_view name);

/// A text field that must leave room for its NUL.
std::string ReadText(ByteReader& reader, int maxLength);
void WriteText(ByteWriter& writer, std::string_view text, int maxLength);

/// As `WriteInfoFile`, with a failure reported so that the caller's own report may still replace it.
bool WriteLanguageFile(const std::string& path, InfoFileKind kind, const ByteWriter& records);

/// Each gives the false that its caller returns.
bool ReportReadFailure(InfoFileResult result, const std::string& path);
bool ReportUpdateFailure(const std::string& path);

} // namespace jarv
