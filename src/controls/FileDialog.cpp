/*
 * Runs the system's Open and Save As dialogs for the classes that callers use. SetFilters turns
 * filter texts into a list and a starting pattern, and Run passes these on with the folder and the
 * program's options. After a choice, Run moves the current directory and keeps it for the next
 * time. One flag for the whole program keeps a second dialog from starting while the first is
 * open.
 */
#include "controls/FileDialog.h"

#include "kit/system/CodePage.h"
#include "kit/system/FileSystem.h"
#include "text/files/Paths.h"
#include "text/services/Ascii.h"
#include "text/services/Messages.h"
#include "text/services/Options.h"

#include <algorithm>

namespace jarv {
namespace {

constexpr std::string_view EveryFile = "*.*";

bool FileDialogIsRunning = false;

std::vector<FileFilter> ParseFilters(std::string_view text)
{
    std::vector<FileFilter> filters;
    const std::vector<std::string_view> fields = Split(text, "|");
    // Takes the fields two at a time and ignores a last one without a partner: "A|*.c;*.h|B" gives
    // only A, with two patterns.
    for (std::size_t pair = 0; pair + 1 < fields.size(); pair += 2) {
        FileFilter filter{std::string(fields[pair])};
        for (const std::string_view pattern : Split(fields[pair + 1], ";")) {
            // Skips the empty piece that a closing semicolon leaves, as in "*.prg;*.ch;".
            if (!Trim(pattern).empty())
                filter.patterns.emplace_back(Trim(pattern));
        }
        // A filter without a single pattern could show no file, so it is dropped.
        if (!filter.patterns.empty())
            filters.push_back(std::move(filter));
    }
    return filters;
}

// Puts the patterns back into the form they are written in, such as "*.c;*.cpp", without the
// blanks around them.
std::string JoinedPatterns(const FileFilter& filter)
{
    std::string joined;
    for (const std::string& pattern : filter.patterns)
        joined += (joined.empty() ? "" : ";") + pattern;
    return joined;
}

/// The dialog would list another folder in place of one whose name is not UTF-8, and say nothing.
std::string ShownFolder(const std::string& directory)
{
    std::string shown = directory;
    while (!IsValidUtf8(shown)) {
        // The search starts before the last character, so that a slash at the end does not count
        // and each round really drops a folder.
        const std::size_t slash = shown.find_last_of('/', shown.size() - 2);
        // Keeping at least one character preserves the root: an unreadable folder directly under
        // "/" becomes "/". Without any slash the text becomes empty, which ends the loop.
        shown.resize(slash == std::string::npos ? 0 : std::max<std::size_t>(slash, 1));
    }
    if (shown != directory)
        ShowMessageBox(LoadFormattedMessage(Text::FolderNotShown, directory, shown));
    return shown;
}

std::optional<std::string> First(const std::vector<std::string>& paths)
{
    // Maps an empty list, which is what a cancelled run returns, to no value.
    return paths.empty() ? std::nullopt : std::optional(paths.front());
}

} // namespace

FileDialog::FileDialog(KitWindow& owner, std::string_view title, std::string_view filters,
                       std::optional<HelpNumber> helpNumber)
    : owner_(owner),
      title_(title),
      helpNumber_(helpNumber ? static_cast<int>(*helpNumber) : 0),
      directory_(CurrentDirectory())
{
    // Without filters this leaves the list empty and the pattern at "*.*".
    SetFilters(filters, {}, true);
}

void FileDialog::SetFilters(std::string_view defaultFilters, std::string_view userFilters, bool useDefaults)
{
    // Each on its own, so that a user's filter without its pattern does not shift all the defaults.
    std::vector<FileFilter> filters = ParseFilters(userFilters);
    for (FileFilter& filter : ParseFilters(useDefaults ? defaultFilters : ""))
        filters.push_back(std::move(filter));

    // The pattern comes from the first filter, so a user's filter decides it when there is one. It
    // must be read before the list is moved away below. Without filters the pattern is reset even
    // though the old list stays.
    pattern_ = filters.empty() ? std::string(EveryFile) : JoinedPatterns(filters.front());
    if (!filters.empty())
        filters_ = std::move(filters);
}

std::vector<std::string> FileDialog::Run(FileRequest::Kind kind, std::string_view proposedName,
                                         ReplaceQuestion mayReplace)
{
    if (FileDialogIsRunning)
        return {};

    const bool saving = kind == FileRequest::Kind::SaveAs;
    // Set before the folder is worked out, because that may already put a message on the screen.
    FileDialogIsRunning = true;
    const std::string directory = ShownFolder(saving ? CurrentDirectory() : directory_);
    const auto choice = RunFileDialog(owner_, {.kind = kind,
                                               .title = title_,
                                               .directory = directory,
                                               .proposedName = saving ? std::string(proposedName) : pattern_,
                                               .filters = filters_,
                                               .mustExist = TheOptions->FileMustExist,
                                               .readOnly = TheOptions->FileReadOnly,
                                               .helpNumber = helpNumber_,
                                               .mayReplace = std::move(mayReplace)});
    // Cleared before the result is looked at, so that a cancelled run does not block every later
    // dialog.
    FileDialogIsRunning = false;
    if (!choice)
        return {};

    // With several files chosen, the first decides the directory.
    ChangeDirectory(PathParts(choice->paths.front()).dir);
    // Read back from the system and not taken from the path, so it is the directory the program is
    // really in.
    directory_ = CurrentDirectory();
    // Save As leaves the option alone, since the box belongs to opening.
    if (!saving)
        TheOptions->FileReadOnly = choice->readOnly;
    return choice->paths;
}

OpenFileDialog::OpenFileDialog(KitWindow& owner, std::string_view title, std::string_view filters,
                               std::optional<HelpNumber> helpNumber)
    : FileDialog(owner, title, filters, helpNumber)
{
}

std::optional<std::string> OpenFileDialog::Run()
{
    return First(FileDialog::Run(FileRequest::Kind::Open));
}

std::vector<std::string> OpenFileDialog::RunForSeveral()
{
    return FileDialog::Run(FileRequest::Kind::OpenSeveral);
}

SaveAsFileDialog::SaveAsFileDialog(KitWindow& owner, std::string_view title, std::string_view filters,
                                   std::optional<HelpNumber> helpNumber)
    : FileDialog(owner, title, filters, helpNumber)
{
}

std::optional<std::string> SaveAsFileDialog::Run(std::string_view proposedName, ReplaceQuestion mayReplace)
{
    // The question is handed on to the dialog and not asked here, so a refusal can leave the
    // dialog open.
    return First(FileDialog::Run(FileRequest::Kind::SaveAs, proposedName, std::move(mayReplace)));
}

bool AskToReplace(const std::string& path)
{
    // Only Yes permits the replacement; any other answer counts as a refusal.
    return ShowMessageBox(LoadFormattedMessage(Text::AskReplaceFile, ShortName(path)), ApplicationTitle,
                          MessageStyle::YesNo) == Answer::Yes;
}

} // namespace jarv
