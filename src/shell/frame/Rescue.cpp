#include "shell/frame/Rescue.h"

#include "kit/system/RescueFile.h"
#include "kit/system/RescueList.h"
#include "kit/system/SuddenEnd.h"
#include "kit/system/UserFolders.h"
#include "text/files/Paths.h"
#include "text/services/Messages.h"
#include "text/services/Options.h"
#include "text/store/Document.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace jarv {
namespace {

/// A folder of its own, where the timed backup never writes.
constexpr std::string_view RescueFolderName = "Rescued";
/// Jarv's folder in the user's state folder.
constexpr std::string_view StateFolderName = "Jarv";
/// What the start's box shows of all the lists together, so that it fits the screen however long they are:
/// a line that the box had no room for would be taken off its list unseen.
constexpr std::size_t LinesShown = 20;
constexpr std::size_t LineLengthShown = 200;

/// Where a rescue goes: the backup folder, or where that cannot be written, a folder of the user's own.
std::array<RescueFolder*, 2> targets{};

/// The rescue makes it again where it is gone.
RescueFolder BackupRescueFolder()
{
    std::string backup = TheOptions->Directory(ProgramDirectory::Backup);
    backup.pop_back();
    return RescueFolder(TheOptions->Directory(ProgramDirectory::Program),
                        {std::string(ShortName(backup)), std::string(RescueFolderName)});
}

std::optional<std::string> StateFolder()
{
    return UserFolder("XDG_STATE_HOME", ".local/state");
}

/// Nothing where the user has no state folder of their own.
std::unique_ptr<RescueFolder> StateRescueFolder()
{
    const auto state = StateFolder();
    return state ? std::make_unique<RescueFolder>(
                       *state,
                       std::vector<std::string>{std::string(StateFolderName), std::string(RescueFolderName)})
                 : nullptr;
}

/// Each rescue folder as the start reads it.
std::vector<std::string> RescueFolderPaths()
{
    std::vector<std::string> paths = {
        JoinPath(TheOptions->Directory(ProgramDirectory::Backup), RescueFolderName) + '/'};
    if (const auto state = StateFolder())
        paths.push_back(JoinPath(JoinPath(*state, StateFolderName), RescueFolderName) + '/');
    return paths;
}

/// Said in the list of the first folder that takes it: by the file's name in the folder of that list, by
/// its path in another one's. What could not be rescued is in no folder, and comes with why.
void List(RescueFolder* in, std::string_view name, const Document& document, std::string_view why = "",
          std::string_view reason = "")
{
    const DocumentFile& file = document.File();
    const std::string_view opening = file.HasName() ? "  (" : "";
    const std::string_view path = file.HasName() ? std::string_view(file.Name()) : "";
    const std::string_view closing = file.HasName() ? ")" : "";
    const std::array<RescueFolder*, 3> lists = {in, targets[0], targets[1]};
    for (RescueFolder* list : lists) {
        const std::string_view where = !in || list == in ? "" : std::string_view(in->Path());
        if (list && list->Open() && list->AddToList({where, name, opening, path, closing, why, reason}))
            return;
    }
    SayOnStandardError({"Jarv: no list of rescues names ", file.Name(), "\n"});
}

void Rescue(const Document& document)
{
    const DocumentFile& file = document.File();
    int error = 0;
    for (RescueFolder* folder : targets) {
        if (!folder)
            continue;
        if (!folder->Open()) {
            error = folder->Error();
            continue;
        }
        RescueFile copy{*folder, file.ShortName()};
        if (file.WriteRescueCopy(copy)) {
            List(folder, copy.Name(), document);
            return;
        }
        error = copy.Error();
    }
    SayOnStandardError({"Jarv: ", file.Name(), " is not rescued: ", ReasonOf(error), "\n"});
    List(nullptr, file.ShortName(), document, "  was not rescued: ", ReasonOf(error));
}

void RescueDocuments() noexcept
{
    // A document caught in the middle of a change comes last, for reading it may go wrong.
    for (const bool changing : {false, true}) {
        for (const Document* document = Document::First(); document; document = document->Next()) {
            if (document->IsModified() && document->IsChanging() == changing)
                Rescue(*document);
        }
    }
}

} // namespace

struct RescueOnSuddenEnd::Prepared {
    RescueFolder backup{BackupRescueFolder()};
    std::unique_ptr<RescueFolder> state = StateRescueFolder();
    SuddenEnd end{RescueDocuments};
};

RescueOnSuddenEnd::RescueOnSuddenEnd() : prepared_(std::make_unique<Prepared>())
{
    targets = {&prepared_->backup, prepared_->state.get()};
}

RescueOnSuddenEnd::~RescueOnSuddenEnd()
{
    targets = {};
}

void ReportRescuedDocuments()
{
    std::vector<RescueListing> listings;
    std::string shown;
    std::size_t linesLeft = LinesShown;
    for (const std::string& folder : RescueFolderPaths()) {
        RescueListing listing = ReadRescueList(folder, linesLeft, LineLengthShown);
        if (listing.lines.empty() && listing.more == 0)
            continue;
        linesLeft -= listing.lines.size();
        shown += (shown.empty() ? "" : "\n") + LoadFormattedMessage(Text::RescuedInFolder, folder) + '\n';
        for (const std::string& line : listing.lines)
            shown += line + '\n';
        if (listing.more > 0)
            shown += LoadFormattedMessage(Text::MoreRescued, std::to_string(listing.more)) + '\n';
        listings.push_back(std::move(listing));
    }
    if (listings.empty())
        return;
    // Until the user has seen it, the list stays, and a start that comes after an end meanwhile shows it
    // again.
    if (ShowMessageBox(LoadFormattedMessage(Text::DocumentsRescued, shown)) != Answer::Ok)
        return;
    for (const RescueListing& listing : listings)
        AcknowledgeRescueList(listing);
}

} // namespace jarv
