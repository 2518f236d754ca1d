#pragma once

#include "text/files/Bytes.h"

#include <functional>
#include <string>
#include <string_view>

namespace jarv {

/// A kind of information file: the program's own binary files, each a 140-byte header and then records.
struct InfoFileKind {
    std::string_view name;
    std::string_view version;
};

inline constexpr InfoFileKind KeymapFileKind{"FILE_KEYMAP", "01.01"};
inline constexpr InfoFileKind TemplateFileKind{"FILE_ELECINFO", "01.01"};
inline constexpr InfoFileKind ExtensionFileKind{"FILE_EXTENSION", "01.01"};
inline constexpr InfoFileKind DictionaryFileKind{"FILE_SPELLING", "01.00"};
inline constexpr InfoFileKind MacroMenuFileKind{"FILE_MACROINFO", "01.00"};
inline constexpr InfoFileKind KeyMacroFileKind{"FILE_KEYMACRO", "01.00"};
inline constexpr InfoFileKind ToolFileKind{"FILE_TOOLINFO", "01.02"};

/// The same kind, for a reader that wants the leading fields even of a later version's file.
constexpr InfoFileKind AnyVersionOf(InfoFileKind kind)
{
    return {kind.name, "99.99"};
}

bool IsLaterThan(double fileVersion, InfoFileKind kind);

enum class InfoFileResult {
    Ok,
    CannotOpen,
    Corrupt,      ///< Another kind of file, or records that are cut short or out of range.
    NewerVersion, ///< Written by a later Jarv; its records were not read.
};

/// Reads the records of a file whose header says the given version (1.02 for "01.02").
using RecordReader = std::function<void(ByteReader& records, double fileVersion)>;

/// Checks the header and lets the function read the records. If it leaves the reader failed, the file is
/// corrupt, and whatever it read must be thrown away.
[[nodiscard]] InfoFileResult ReadInfoFile(const std::string& path, InfoFileKind kind,
                                          const RecordReader& read);

/// Replaces the file with the kind's header and the records; on failure the old file stays.
[[nodiscard]] bool WriteInfoFile(const std::string& path, InfoFileKind kind, const ByteWriter& records);

/// As `WriteInfoFile`, with a failure reported on the status line.
bool SaveInfoFile(const std::string& path, InfoFileKind kind, const ByteWriter& records);

} // namespace jarv
