#pragma once

#include "kit/system/FileSystem.h"

#include <optional>
#include <string>

namespace jarv {

class ShellText;

/// A file as a run left it, to tell whether something else has changed it since.
struct LeftFile {
    LeftFile() = default;
    explicit LeftFile(std::string filePath);

    /// Whether it is that file, and nothing has changed it.
    bool IsUnchanged(const std::string& other) const;

    std::string path;
    std::optional<FileStatus> status;
};

/// The files that belong to a source file or a project. All lie in its directory, where the user may have
/// files of the same names.
struct BatchFiles {
    explicit BatchFiles(const std::string& subjectPath);

    std::string BatchPath() const;
    std::string ErrorPath() const { return directory + errorFile; }
    /// The subject itself could be a file which a run overwrites.
    bool WouldLoseSubject() const;

    /// Fails rather than replace a batch file of the user's.
    bool WriteBatchFile(ShellText command, bool debug) const;
    /// Leaves a batch file of the user's.
    void DeleteBatchFile() const;
    /// Whether a batch file is still there that wrote to the error file.
    bool BatchFileNamesErrorFile() const;
    /// Adds as many '~' to the name of the error file, if there is one, as make it a new name.
    bool SetErrorFileAside() const;

    std::string subject;
    std::string directory;
    std::string baseName;
    std::string errorFile;
};

} // namespace jarv
