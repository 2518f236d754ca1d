#include "shell/frame/Rescue.h"

#include "kit/system/FileSystem.h"
#include "kit/system/RescueFile.h"
#include "kit/system/SuddenEnd.h"
#include "text/files/Paths.h"
#include "text/services/Messages.h"
#include "text/services/Options.h"
#include "text/store/Document.h"

#include <charconv>
#include <cstring>
#include <optional>
#include <string>

namespace jarv {
namespace {

constexpr const char* ListName = "Rescued.txt";

const RescueFolder* folder = nullptr;

/// A name in the backup folder, made without allocating.
class BackupName {
public:
    /// The name itself for the first, and the name with ".2", ".3"… for those that follow.
    BackupName(std::string_view name, int number)
    {
        Append(name);
        if (number > 1) {
            Append(".");
            char digits[12];
            Append({digits, std::to_chars(digits, digits + sizeof digits, number).ptr});
        }
    }

    const char* Text() const { return text_; }
    std::string_view View() const { return {text_, length_}; }

private:
    void Append(std::string_view part)
    {
        const std::size_t room = sizeof text_ - 1 - length_;
        part = part.substr(0, room);
        std::memcpy(text_ + length_, part.data(), part.size());
        length_ += part.size();
        text_[length_] = '\0';
    }

    char text_[4096];
    std::size_t length_ = 0;
};

/// The names that a rescue must not write over: its list, the files of the backup folder that are open as
/// documents, whose own text is only there, and what it has written already.
class TakenNames {
public:
    void Clear()
    {
        used_ = 0;
        full_ = false;
        Add(ListName);
    }

    bool Has(const BackupName& name) const
    {
        for (std::size_t at = 0; at < used_; at += std::strlen(names_ + at) + 1) {
            if (name.View() == names_ + at)
                return true;
        }
        return full_ && folder->Has(name.Text());
    }

    void Add(std::string_view name)
    {
        if (used_ + name.size() + 1 > sizeof names_) {
            // What does not fit counts as taken wherever a file of that name is there.
            full_ = true;
            return;
        }
        std::memcpy(names_ + used_, name.data(), name.size());
        names_[used_ + name.size()] = '\0';
        used_ += name.size() + 1;
    }

private:
    char names_[64 * 1024];
    std::size_t used_ = 0;
    bool full_ = false;
};

/// There is one rescue, and no stack to spare at a fatal signal.
TakenNames* taken = nullptr;

/// A name that an earlier rescue listed, of this instance or another, which no start has shown yet.
void TakeListed(std::string_view line, void* names) noexcept
{
    static_cast<TakenNames*>(names)->Add(line.substr(0, line.find("  (")));
}

void Rescue(const Document& document, std::optional<RescueFile>& list)
{
    const DocumentFile& file = document.File();
    int number = 1;
    while (taken->Has(BackupName{file.ShortName(), number}))
        ++number;
    const BackupName name{file.ShortName(), number};
    {
        RescueFile copy{*folder, name.Text(), RescueFile::Kind::Whole};
        if (!file.WriteRescueCopy(copy)) {
            SayOnStandardError({"Jarv: ", file.Name(), " is not rescued\n"});
            return;
        }
    }
    taken->Add(name.View());
    if (!list)
        list.emplace(*folder, ListName, RescueFile::Kind::AsItGoes);
    list->Write(name.View());
    if (file.HasName()) {
        list->Write("  (");
        list->Write(file.Name());
        list->Write(")");
    }
    list->Write("\n");
}

std::string BackupFolder()
{
    return TheOptions->Directory(ProgramDirectory::Backup);
}

void RescueDocuments() noexcept
{
    if (!folder || !taken)
        return;
    taken->Clear();
    folder->Lock();
    folder->ReadLines(ListName, TakeListed, taken);
    for (const Document* document = Document::First(); document; document = document->Next()) {
        const DocumentFile& file = document->File();
        if (file.HasName() && folder->Holds(file.ShortName().data(), file.Name().c_str()))
            taken->Add(file.ShortName());
    }
    std::optional<RescueFile> list;
    // A document caught in the middle of a change comes last, for reading it may go wrong.
    for (const bool changing : {false, true}) {
        for (const Document* document = Document::First(); document; document = document->Next()) {
            if (document->IsModified() && document->IsChanging() == changing)
                Rescue(*document, list);
        }
    }
    if (list)
        (void)list->Commit();
}

} // namespace

struct RescueOnSuddenEnd::Prepared {
    RescueFolder folder{BackupFolder()};
    TakenNames taken;
    SuddenEnd end{RescueDocuments};
};

RescueOnSuddenEnd::RescueOnSuddenEnd() : prepared_(std::make_unique<Prepared>())
{
    folder = &prepared_->folder;
    taken = &prepared_->taken;
}

RescueOnSuddenEnd::~RescueOnSuddenEnd()
{
    folder = nullptr;
    taken = nullptr;
}

void ReportRescuedDocuments()
{
    RescueFolder(BackupFolder()).RemoveDraftsLeftBehind();
    const std::string path = JoinPath(BackupFolder(), ListName);
    const std::optional<std::string> list = ReadFile(path);
    if (!list)
        return;
    RemoveFile(path);
    ShowMessageBox(LoadFormattedMessage(Text::DocumentsRescued, BackupFolder(), *list));
}

} // namespace jarv
