/*
 * Loads, saves, inserts and backs up a document's text and watches its file for changes by others.
 * A load hands new lines to the document state; Save and SaveAs meet in WriteTo, and a load or
 * such a save ends the undo history. Two records of the file's status are kept, one compared
 * before an overwrite and one before a change is told. A load or save sets both; they part when a
 * change has been told but not yet dealt with.
 */
#include "text/store/DocumentFile.h"

#include "kit/system/Clock.h"
#include "kit/system/OwnFolder.h"
#include "kit/system/RescueFile.h"
#include "text/files/Paths.h"
#include "text/services/Options.h"
#include "text/services/StatusReporter.h"
#include "text/store/CutShortSaves.h"
#include "text/store/Document.h"
#include "text/store/LineWriter.h"
#include "text/store/state/DocumentState.h"
#include "text/store/state/LoadedText.h"

namespace jarv {
namespace {

constexpr int LoadedLinesPerDot = 500;
constexpr int InsertedLinesPerDot = 1000;

bool WriteLines(const Document& document, int count, LineWriter writer)
{
    for (LineNumber line; line < count; ++line)
        writer.WriteLine(document.LineAt(line).Text());
    return writer.Commit();
}

int LinesToSave(const Document& document)
{
    const int count = document.LineCount();
    // Takes off one empty line at most: with FileTrim on, the lines "a", "", "" are saved as "a",
    // "". The count is tested first, as without lines there is no last one to fetch.
    const bool trim = TheOptions->FileTrim && count > 0 && document.LineAt(LineNumber{count - 1}).IsEmpty();
    return trim ? count - 1 : count;
}

std::vector<std::string> CopyOf(const LineList& lines)
{
    std::vector<std::string> copy;
    copy.reserve(lines.Count());
    for (LineNumber line; line < lines.Count(); ++line)
        copy.emplace_back(lines[line].Text());
    return copy;
}

} // namespace

std::string_view DocumentFile::ShortName() const
{
    return jarv::ShortName(name_);
}

bool DocumentFile::IsItsFile(const std::string& path) const
{
    if (!hasName_)
        return false;
    const std::optional<FileStatus> there = StatusOf(path);
    return (there && there->identity == status_.identity) || SameFile(path, name_);
}

void DocumentFile::SetName(std::string name)
{
    const ChangeInProgress change{state_.Changing()};
    name_ = std::move(name);
    hasName_ = true;
}

void DocumentFile::InitEmpty()
{
    LineList lines;
    lines.Append("");
    // The recorded actions fit only the old text, so they go before the lines they refer to are
    // replaced.
    document_.GetUndoStore().Flush();
    state_.Reset(std::move(lines));
    hasName_ = cutShort_ = nulsReplaced_ = false;
}

bool DocumentFile::Load()
{
    if (Read())
        return true;
    InitEmpty();
    return false;
}

bool DocumentFile::Reload()
{
    const CharPlace cursor = state_.Cursor();
    if (!hasName_ || !Read())
        return false;
    document_.GotoLine(cursor.line);
    document_.CurrentLine().SetCursor(cursor.index);
    return true;
}

bool DocumentFile::InsertFile(const std::string& path, LineNumber line, bool returnToLine)
{
    // Loaded in full before the document is touched, so an unreadable file leaves text, cursor and
    // flags alone.
    const auto text = LoadText(path, InsertedLinesPerDot);
    if (!text)
        return false;

    document_.GotoLine(line);
    document_.CurrentLineForEdit();
    document_.InsertLinesBeside(CopyOf(text->lines));
    if (returnToLine)
        document_.GotoLine(line);

    // Added to the flag, not assigned: inserting a complete file must not clear what an earlier
    // load found. Once set, it makes Save refuse, even if the document's own file was read whole.
    cutShort_ = cutShort_ || text->IsCutShort();
    if (text->wrapped)
        ShowMessageBox(LoadMessage(Text::LongLinesWrapped));
    if (text->changedWhileLoading)
        ShowMessageBox(LoadFormattedMessage(Text::ChangedWhileLoading, path));
    return true;
}

SaveResult DocumentFile::Save()
{
    if (!hasName_)
        return SaveResult::Failed;
    if (document_.IsReadOnly()) {
        Refuse(Text::ReadOnlyDocument);
        return SaveResult::Failed;
    }
    if (cutShort_) {
        Refuse(Text::FileWasTruncated, name_);
        return SaveResult::Failed;
    }
    // Asked last, so that the user is not troubled about a save that would be refused anyway.
    // FileKept sets this answer apart from a failure, which Touch needs.
    if (!MayWriteOverFile(name_))
        return SaveResult::FileKept;
    return WriteTo(name_) ? SaveResult::Saved : SaveResult::Failed;
}

bool DocumentFile::SaveAs(const std::string& name)
{
    if (!WriteTo(name))
        return false;
    SetName(name);
    return true;
}

std::optional<TouchResult> DocumentFile::Touch()
{
    if (document_.IsModified()) {
        const SaveResult saved = Save();
        if (saved == SaveResult::FileKept)
            return std::nullopt;
        return saved == SaveResult::Saved ? TouchResult::Touched : TouchResult::Failed;
    }
    if (!hasName_)
        return TouchResult::Failed;

    // The new time is not another program's doing, but must not hide a change that was.
    const std::optional<FileStatus> before = StatusOf(name_);
    const TouchResult result = TouchFile(name_);
    const std::optional<FileStatus> after = StatusOf(name_);
    if (before && after) {
        // Each record is judged by itself. One that matched the file just before the touch moves
        // on to the new stamp; one that did not keeps its old value and still shows the outside
        // change. Once ChangedOnDisk has told of a change, toldStatus_ moves on here but status_
        // stays, so Save still asks.
        for (FileStatus* known : {&status_, &toldStatus_}) {
            if (before->HasSameContentStamp(*known))
                *known = *after;
        }
    }
    return result;
}

bool DocumentFile::Backup()
{
    // Set even if nothing gets written below, so it is the time of the last attempt, not of the
    // last success.
    backupTime_ = Milliseconds();
    const std::string folder = TheOptions->Directory(ProgramDirectory::Backup);
    const std::string path = JoinPath(folder, ShortName());
    // A backup that has been opened for editing is not to be saved behind the user's back.
    if (!hasName_ || !document_.IsModified() || IsItsFile(path))
        return false;
    // Where others may look in, or have put the folder, the names and texts of documents are not written.
    if (!KeepOwnFolder(folder)) {
        Report(Text::FileOpenFailed, ReportKind::Error, path);
        return false;
    }
    return WriteCopy(path);
}

// Writes LineCount lines and not LinesToSave, so an empty last line is kept whatever FileTrim
// says.
bool DocumentFile::WriteCopy(const std::string& path) const
{
    // The source's own permissions would not do: its group and its directories have a say in who reads it.
    const bool written = WriteLines(document_, document_.LineCount(),
                                    LineWriter{path, SafeFile::OwnerOnly, Whose::Jarvs, Links::Replace});
    if (!written)
        Report(Text::FileOpenFailed, ReportKind::Error, path);
    return written;
}

bool DocumentFile::WriteRescueCopy(RescueFile& file) const noexcept
{
    for (LineNumber line; line < document_.LineCount(); ++line)
        WriteRescuedLine(file, document_.LineAt(line).Text());
    return file.Commit();
}

std::int64_t DocumentFile::LastBackupTime()
{
    // Zero means that no time is set yet. If the last call on an unmodified document gave 5000 and
    // an edit follows, later calls go on giving 5000 until Backup sets a new time.
    if (backupTime_ == 0 || !document_.IsModified())
        backupTime_ = Milliseconds();
    return backupTime_;
}

bool DocumentFile::ChangedOnDisk()
{
    const auto status = hasName_ ? StatusOf(name_) : std::nullopt;
    if (!status || status->HasSameContentStamp(toldStatus_))
        return false;
    toldStatus_ = *status;
    return true;
}

bool DocumentFile::HasOutsideChange(const std::string& path) const
{
    const auto status = hasName_ ? StatusOf(path) : std::nullopt;
    return status && status->isRegular && !status->HasSameContentStamp(status_);
}

bool DocumentFile::MayWriteOverFile(const std::string& path) const
{
    return !HasOutsideChange(path) || ShowMessageBox(LoadFormattedMessage(Text::AskOverwriteChanged, path),
                                                     ApplicationTitle, MessageStyle::YesNo) == Answer::Yes;
}

void DocumentFile::NoticeIfGone()
{
    if (hasName_ && !document_.IsReadOnly() && !FileExists(name_))
        state_.CountChanges(1);
}

bool DocumentFile::Read()
{
    // The answer decides what is read: the unsaved text or the named file. Reading goes through a
    // duplicate, so that `unsaved` keeps its own hold on the text for Discard below.
    std::optional<CutShortSave> unsaved = OfferCutShortSaves(name_);
    auto text = unsaved ? LoadText(InputFile(unsaved->UnsavedText().Duplicate()), LoadedLinesPerDot)
                        : LoadText(name_, LoadedLinesPerDot);
    if (!text)
        return false;

    document_.GetUndoStore().Flush();
    state_.Reset(std::move(text->lines));
    // Recovered text did not come from the file of that name, so no stamp of that file is recorded
    // as known.
    status_ = toldStatus_ = unsaved ? FileStatus() : text->status;
    if (unsaved) {
        // Its only copy is the document now, which is not yet its file's text.
        state_.CountChanges(1);
        // Given up only now that the document holds the text: a load that fails returns earlier
        // and leaves it alone.
        unsaved->Discard();
    }
    cutShort_ = text->IsCutShort();
    nulsReplaced_ = text->hadNuls;
    // The text no longer has the NULs of its file, and saving would lose them there too. Read-only
    // makes Save refuse.
    if (nulsReplaced_)
        document_.SetReadOnly(true);

    if (text->wrapped)
        ShowMessageBox(LoadMessage(Text::LongLinesWrapped));
    if (nulsReplaced_)
        ShowMessageBox(LoadMessage(Text::NulsReplaced));
    if (text->changedWhileLoading)
        ShowMessageBox(LoadFormattedMessage(Text::ChangedWhileLoading, name_));
    return true;
}

bool DocumentFile::WriteTo(const std::string& path)
{
    if (!WriteLines(document_, LinesToSave(document_),
                    LineWriter{path, SafeFile::AnyPermissions, Whose::Users}))
        return false;
    // Fetched again after the commit, so that the document's own write is not taken for another
    // program's change.
    status_ = toldStatus_ = StatusOf(path).value_or(FileStatus{});
    cutShort_ = false;
    state_.SetUnmodified();
    document_.SetReadOnly(false);
    // A save ends the undo history: what was done before it can no longer be undone.
    document_.GetUndoStore().Flush();
    return true;
}

} // namespace jarv
