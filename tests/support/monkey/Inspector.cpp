/*
 * Compares the state of every open document with what earlier calls saw, and calls GiveUp on a
 * contradiction. Inspect checks the active pane and each cursor, then hands a window's record to
 * CheckText, which compares hashes of the text. A changed text is still accepted when it equals
 * the file on disk, since that is what a reload leaves.
 */
#include "support/monkey/Inspector.h"

#include "editor/CommandContext.h"
#include "editor/EditorFrame.h"
#include "editor/view/DocumentWindow.h"
#include "support/monkey/Enclosure.h"
#include "text/store/Document.h"
#include "text/store/state/LoadedText.h"

#include <limits>
#include <utility>

namespace jarv::test {
namespace {

template <typename LineAt>
std::size_t Hash(int lineCount, LineAt lineAt)
{
    // Starting from 1 makes leading lines count even if their own hash is 0.
    std::size_t hash = 1;
    for (LineNumber line; line < lineCount; ++line)
        hash = hash * 31 + std::hash<std::string_view>{}(lineAt(line));
    return hash;
}

std::size_t Hash(const Document& document)
{
    return Hash(document.LineCount(), [&](LineNumber line) { return document.LineAt(line).Text(); });
}

/// Any document may be reloaded.
bool IsAsOnDisk(const Document& document)
{
    const auto text = LoadText(document.File().Name(), std::numeric_limits<int>::max());
    return text && Hash(document) ==
                       Hash(text->lines.Count(), [&](LineNumber line) { return text->lines[line].Text(); });
}

/// Empty lines at the end come and go without counting as a modification.
std::size_t HashWithoutEmptyEnd(const Document& document)
{
    // With the lines "a", "" and "" and a virtual line of 3, end goes from 3 to 1 and only "a" is
    // hashed.
    LineNumber end = document.VirtualLine();
    while (end > 0 && document.LineAt(end - 1).IsEmpty())
        --end;
    return Hash(end.Value(), [&](LineNumber line) { return document.LineAt(line).Text(); });
}

/// Remembers the text; true when it differs from one that was remembered.
bool HasChanged(std::optional<std::size_t>& remembered, std::size_t text)
{
    // With nothing remembered, value_or gives the new hash itself, so a first look is no change.
    return std::exchange(remembered, text).value_or(text) != text;
}

} // namespace

void Inspector::Inspect(EditorFrame& frame)
{
    DocumentWindow* active = AsDocumentWindow(frame.ActiveWindow());
    if (frame.Context().ActivePane() != (active ? &active->Pane() : nullptr))
        GiveUp("commands do not go to the active window");

    std::erase_if(records_, [](const Record& record) { return !record.window; });
    for (DocumentWindow* window : DocumentWindowsOf(frame)) {
        const Document& document = window->GetDocument();
        if (document.CurrentLineNumber() > document.VirtualLine() || document.CursorIndex() < 0)
            GiveUp("the cursor is outside " + document.File().Name());
        CheckText(RecordOf(*window));
    }
}

Inspector::Record& Inspector::RecordOf(DocumentWindow& window)
{
    // The reference lasts only until records_ next grows or shrinks, so it is used at once.
    for (Record& record : records_) {
        if (record.window == &window)
            return record;
    }
    return records_.emplace_back(&window);
}

void Inspector::CheckText(Record& record)
{
    Document& document = record.window->GetDocument();
    if (!document.IsReadOnly())
        record.readOnlyText.reset();
    else if (HasChanged(record.readOnlyText, Hash(document)) && !IsAsOnDisk(document))
        GiveUp("the read-only " + document.File().Name() + " has changed");

    const FileStatus& status = document.File().Status();
    // Two saves within a tick of the file system's clock may give one status, but leave nothing to undo.
    const UndoStore& undo = document.GetUndoStore();
    // The exchange stands first so that the status is stored at every look. A new status starts a
    // new baseline.
    if (std::exchange(record.status, status) != status || !(undo.UndoChangesText() || undo.RedoChangesText()))
        record.unmodifiedText.reset();
    // Modified texts are skipped, not remembered: after "a", an edit and its undoing, the text
    // must be "a" again.
    if (!document.IsModified() && HasChanged(record.unmodifiedText, HashWithoutEmptyEnd(document)) &&
        !IsAsOnDisk(document))
        GiveUp(document.File().Name() + " has changed, but does not count as modified");
}

} // namespace jarv::test
