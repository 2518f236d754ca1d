/*
 * Writes paths with their line numbers into two INI entries, and at a later start opens them in
 * the frame and blanks the entries it has used.
 */
#include "shell/frame/StartupFiles.h"

#include "editor/EditorFrame.h"
#include "text/files/Paths.h"
#include "text/services/Ascii.h"
#include "text/services/Options.h"

#include <algorithm>

namespace jarv {
namespace {

constexpr std::string_view Section = "History";

std::string FileKey(int slot)
{
    return "StartupFile:" + std::to_string(slot);
}

} // namespace

void StartupFiles::RememberStartupFile(const std::string& path, LineNumber line)
{
    const auto known =
        std::ranges::find_if(files_, [&](const std::string& file) { return SamePath(file, path); });
    const int slot = known != files_.end() ? static_cast<int>(known - files_.begin()) : nextSlot_;
    files_[slot] = path;
    // The line is stored counted from one: value 41 in "/a/my notes.txt" gives "/a/my notes.txt
    // 42".
    TheIniFile->WriteString(Section, FileKey(slot), path + ' ' + std::to_string(line.Value() + 1));
    nextSlot_ = 1 - nextSlot_;
}

void StartupFiles::RestoreStartupFiles(EditorFrame& frame)
{
    if (!TheOptions->RestoreFiles)
        return;
    // Slot 0 holds the document that was active, so it comes last.
    for (const int slot : {1, 0}) {
        const std::string entry = TheIniFile->ReadString(Section, FileKey(slot));
        if (entry.empty())
            continue;
        // The last blank parts path from number, since the path may hold blanks too. Without one,
        // the minimum turns npos into the entry's size, so all of it is the path.
        const auto blank = std::min(entry.rfind(' '), entry.size());
        frame.OpenDocument(entry.substr(0, blank), LeadingNumber(entry.substr(blank)));
        TheIniFile->WriteString(Section, FileKey(slot), "");
    }
}

} // namespace jarv
