#include "language/dialogs/QuickConfigDialog.h"

#include "kit/system/FileSystem.h"
#include "kit/ui/KitApplication.h"
#include "language/help/HelpIndex.h"
#include "resources/dialogs/QuickHelpDialogs.h"
#include "text/files/Paths.h"
#include "text/services/Options.h"
#include "text/services/StatusReporter.h"

#include <algorithm>

namespace jarv {
namespace {

Text Explanation(HelpFileResult failure)
{
    switch (failure) {
    case HelpFileResult::CannotOpen:
        return Text::HelpFileOpenFailed;
    case HelpFileResult::CannotWrite:
        return Text::HelpIndexWriteFailed;
    case HelpFileResult::UnknownFormat:
        return Text::UnknownHelpFormat;
    case HelpFileResult::NoKeywords:
        return Text::HelpFileHasNoIndex;
    default:
        return Text::UnexpectedProgramError;
    }
}

std::string IndexPathOf(std::string_view helpFile)
{
    return TheOptions->OwnFile(ProgramDirectory::Help,
                               PathParts(helpFile).name + std::string(HelpIndexExtension));
}

std::string ListedName(std::string_view indexPath)
{
    return PathParts(indexPath).name + ".hlp";
}

} // namespace

QuickConfigDialog::QuickConfigDialog(KitWindow& parent)
    : DialogBase(parent, QuickConfigLayout(), HelpNumber::QuickConfiguration),
      path_(*this, QuickConfigControl::Path),
      entries_(*this, QuickConfigControl::Directory),
      indexed_(*this, QuickConfigControl::Indexed),
      add_(*this, QuickConfigControl::Add),
      remove_(*this, QuickConfigControl::Remove)
{
    for (const std::string& index : HelpIndexPaths())
        indexed_.Add(ListedName(index));
    ListDirectory(CurrentDirectory());

    entries_.OnSelect([this] { EnableButtons(); });
    entries_.OnDoubleClick([this] { OnDirectoryDoubleClick(); });
    indexed_.OnSelect([this] { EnableButtons(); });
    add_.OnClick([this] { OnAdd(); });
    remove_.OnClick([this] { OnRemove(); });
}

void QuickConfigDialog::ListDirectory(const std::string& directory)
{
    directory_ = RealPath(directory).value_or(directory);
    path_.SetText(directory_);

    std::vector<std::string> entries = FindFiles(directory_, "*.hlp", CaseMode::Ignore);
    fileCount_ = static_cast<int>(entries.size());
    if (directory_ != "/")
        entries.emplace_back("[..]");
    for (const std::string& name : ListDirectories(directory_))
        entries.push_back('[' + name + ']');
    entries_.SetItems(entries);
    EnableButtons();
}

void QuickConfigDialog::OnDirectoryDoubleClick()
{
    if (!entries_.Selection())
        return;
    const std::string entry = entries_.ItemText(*entries_.Selection());
    if (IsFileSelected())
        AddHelpFile(entry);
    else
        ListDirectory(JoinPath(directory_, entry.substr(1, entry.size() - 2)));
}

void QuickConfigDialog::OnAdd()
{
    AddHelpFile(entries_.ItemText(entries_.Selection().value()));
    ClearSelections();
}

void QuickConfigDialog::OnRemove()
{
    const int line = indexed_.Selection().value();
    const std::string index = IndexPathOf(indexed_.ItemText(line));
    if (!RemoveFile(index))
        Report(Text::UpdateFailed, ReportKind::HeldError, ShortName(index));
    indexed_.Remove(line);
    ClearSelections();
}

void QuickConfigDialog::AddHelpFile(const std::string& name)
{
    const WaitCursor wait;
    const std::string index = IndexPathOf(name);
    const HelpFileResult result = BuildHelpIndex(JoinPath(directory_, name), index);
    if (result != HelpFileResult::Ok) {
        const std::string message =
            LoadFormattedMessage(Text::HelpFileError, name).append(LoadMessage(Explanation(result)));
        ShowMessageBoxOwned(*this, message, ErrorCaption);
    } else if (std::ranges::count(indexed_.Items(), ListedName(index)) == 0) {
        indexed_.Add(ListedName(index));
    }
}

bool QuickConfigDialog::IsFileSelected() const
{
    return entries_.Selection() && *entries_.Selection() < fileCount_;
}

void QuickConfigDialog::ClearSelections()
{
    entries_.Select(std::nullopt);
    indexed_.Select(std::nullopt);
    EnableButtons();
}

void QuickConfigDialog::EnableButtons()
{
    add_.SetEnabled(IsFileSelected());
    remove_.SetEnabled(indexed_.Selection().has_value());
}

} // namespace jarv
