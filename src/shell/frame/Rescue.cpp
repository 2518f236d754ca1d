#include "shell/frame/Rescue.h"

#include "editor/EditorFrame.h"
#include "editor/view/DocumentWindow.h"
#include "kit/system/MemoryReserve.h"
#include "text/files/Paths.h"
#include "text/services/Messages.h"
#include "text/services/Options.h"
#include "text/store/Document.h"
#include "text/store/LineWriter.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace jarv {
namespace {

constexpr std::string_view ListName = "Rescued.txt";

const EditorFrame* rescuedFrame = nullptr;

[[noreturn]] void RescueAndEnd()
{
    // A rescue that fails in its turn comes back here, and must not go round again.
    static bool rescuing = false;
    if (rescuedFrame && !std::exchange(rescuing, true)) {
        MemoryReserve::Release();
        RescueDocuments(*rescuedFrame);
    }
    std::abort();
}

std::string BackupFolder()
{
    return TheOptions->Directory(ProgramDirectory::Backup);
}

/// Two documents of one name must not end up in one file.
std::string FreeName(std::string_view name, const std::vector<std::string>& taken)
{
    std::string free{name};
    for (int number = 2; std::ranges::find(taken, free) != taken.end(); ++number)
        free = std::string{name} + '.' + std::to_string(number);
    return free;
}

/// The list, and the files in the backup folder that are open as documents: their own text is only there.
std::vector<std::string> NamesInUse(const EditorFrame& frame)
{
    std::vector<std::string> names{std::string{ListName}};
    for (const DocumentWindow* window : DocumentWindowsOf(frame)) {
        const DocumentFile& file = window->GetDocument().File();
        const std::string there = JoinPath(BackupFolder(), file.ShortName());
        if (file.HasName() && SamePath(RealPath(there).value_or(there), RealPath(file.Name()).value_or("")))
            names.emplace_back(file.ShortName());
    }
    return names;
}

} // namespace

void RescueDocuments(const EditorFrame& frame) noexcept
{
    std::vector<std::string> taken = NamesInUse(frame);
    const std::size_t namesInUse = taken.size();
    LineWriter list{JoinPath(BackupFolder(), ListName), SafeFile::OwnerOnly};
    for (DocumentWindow* window : DocumentWindowsOf(frame)) {
        const Document& document = window->GetDocument();
        if (!document.IsModified())
            continue;
        try {
            const std::string name = FreeName(document.File().ShortName(), taken);
            if (document.File().WriteCopy(JoinPath(BackupFolder(), name))) {
                list.WriteLine(document.File().HasName() ? name + "  (" + document.File().Name() + ')'
                                                         : name);
                taken.push_back(name);
            }
        } catch (const std::bad_alloc&) {
            // The others may still fit.
        }
    }
    if (taken.size() > namesInUse)
        (void)list.Commit();
}

RescueOnTermination::RescueOnTermination(const EditorFrame& frame)
    : previous_(std::set_terminate(RescueAndEnd))
{
    rescuedFrame = &frame;
}

RescueOnTermination::~RescueOnTermination()
{
    rescuedFrame = nullptr;
    std::set_terminate(previous_);
}

void ReportRescuedDocuments()
{
    const std::string path = JoinPath(BackupFolder(), ListName);
    const std::optional<std::string> list = ReadFile(path);
    if (!list)
        return;
    RemoveFile(path);
    ShowMessageBox(LoadFormattedMessage(Text::DocumentsRescued, BackupFolder(), *list));
}

} // namespace jarv
