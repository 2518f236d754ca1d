#pragma once

#include "kit/system/FileSystem.h"
#include "text/store/Position.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace jarv {

class Document;
class DocumentState;
class RescueFile;

enum class SaveResult {
    Saved,
    Failed,
    FileKept, ///< Another program had changed the file, and the user chose to keep its text.
};

/// A document's file: its name, what is known about it on disk, and all reading and writing of it.
class DocumentFile {
public:
    DocumentFile(Document& document, DocumentState& state) : document_(document), state_(state) {}

    /// The complete path.
    const std::string& Name() const { return name_; }
    std::string_view ShortName() const;
    /// False for a document that has never been a file, whatever it is called.
    bool HasName() const { return hasName_; }
    void SetName(std::string name);

    /// As at the last load or save.
    const FileStatus& Status() const { return status_; }
    /// Whether a path leads to the file that the document last read or wrote, or to where its name leads,
    /// by any name or link.
    bool IsItsFile(const std::string& path) const;
    /// Long lines were wrapped or text after a Ctrl-Z was dropped, so saving would damage the file.
    bool WasCutShort() const { return cutShort_; }
    bool NulsReplaced() const { return nulsReplaced_; }

    /// Makes the text one empty line. The name stays, but no longer counts as a file's.
    void InitEmpty();
    /// A file that cannot be read to its end gives `InitEmpty`, and false.
    bool Load();
    /// Keeps the cursor where it is. When the file cannot be read, the text stays too.
    bool Reload();
    /// Inserts the lines of another file before that line or, with `InsertAfterCursor`, after it.
    bool InsertFile(const std::string& path, LineNumber line, bool returnToLine);

    /// Refuses a document that has no name, is read-only or was cut short. The last two, and a failed write,
    /// are reported on the status line. Asks before it writes over another program's change.
    SaveResult Save();
    /// Writes any document. On failure it keeps its old name.
    bool SaveAs(const std::string& name);
    /// Saves a modified document; otherwise only renews the time of its file. Nothing when the save left a
    /// file that another program changed, as the user asked.
    std::optional<TouchResult> Touch();

    /// Writes a named, modified document to the backup directory, for its owner alone, and only where that
    /// directory is the owner's own. A failure is reported.
    bool Backup();
    /// The whole text, for its owner alone. The document stays as it is. A failure is reported.
    bool WriteCopy(const std::string& path) const;
    /// What `WriteCopy` writes, with plain system calls and without allocating: for a rescue.
    bool WriteRescueCopy(RescueFile& file) const noexcept;
    /// In `Milliseconds`. While the document is unmodified it is always now.
    std::int64_t LastBackupTime();

    /// True once for each change that another program has made. A file that is gone has not changed.
    bool ChangedOnDisk();
    /// Another program has written the file of that name since Jarv last read or wrote the document's file:
    /// a regular file that is another one now, or whose time or size have changed.
    bool HasOutsideChange(const std::string& path) const;
    /// Asks before writing over an outside change.
    bool MayWriteOverFile(const std::string& path) const;
    /// If the file is gone, the text is its only copy, and counts as modified until it is saved.
    void NoticeIfGone();

private:
    bool Read();
    bool WriteTo(const std::string& path);

    Document& document_;
    DocumentState& state_;
    std::string name_ = "bad.txt";
    FileStatus status_;
    FileStatus toldStatus_; ///< The last that `ChangedOnDisk` has seen.
    std::int64_t backupTime_ = 0;
    bool hasName_ = false;
    bool cutShort_ = false;
    bool nulsReplaced_ = false;
};

} // namespace jarv
