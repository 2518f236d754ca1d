/*
 * Keeps the settings of the profiles in a map beside their files, and carries out what the
 * catalogue's buttons ask. Create, Clone and Edit end in Store, which writes the file first and
 * changes the map only when that succeeds; Delete follows the same order. Both then have the
 * colour table drop the profile.
 */
#include "language/dialogs/ExtensionOptionsDialog.h"

#include "kit/system/FileSystem.h"
#include "language/LanguageFiles.h"
#include "language/dialogs/ExtensionDialog.h"
#include "language/syntax/ColourTable.h"
#include "resources/dialogs/LanguageDialogs.h"
#include "text/services/StatusReporter.h"

namespace jarv {

ExtensionOptionsDialog::ExtensionOptionsDialog(KitWindow& parent, ColourTable& table)
    : CatalogueDialog(parent, ExtensionOptionsLayout(), HelpNumber::ExtensionOptions,
                      CatalogueControl::ExtensionName, CatalogueControl::Extensions),
      table_(table),
      clone_(*this, CatalogueControl::Clone)
{
    clone_.OnClick([this] {
        const std::optional<std::string> original = SelectedName();
        ShowOutcome(original && Clone(*original, TypedName()));
    });
    // FillList calls the overridden methods, which read profiles_ and set clone_, so it has to run
    // here and not in the base constructor.
    LoadProfiles();
    FillList();
}

/// A damaged one is listed too, so that it can be replaced or deleted.
void ExtensionOptionsDialog::LoadProfiles()
{
    for (const std::string& extension : ExtensionsWithProfiles()) {
        // The entry is made before Load, whose result is ignored, so a failed file keeps its row.
        ExtensionSettings& settings = profiles_[extension];
        settings.Load(ProfileFilePath(extension));
        settings.extension = extension;
    }
}

std::vector<std::string> ExtensionOptionsDialog::Names() const
{
    // The map's sorted order becomes the order of the rows, which lets CatalogueDialog turn a row
    // into a name.
    std::vector<std::string> names;
    for (const auto& [extension, settings] : profiles_)
        names.push_back(extension);
    return names;
}

std::string ExtensionOptionsDialog::DescriptionOf(const std::string& extension) const
{
    return profiles_.at(extension).description;
}

void ExtensionOptionsDialog::UpdateButtons()
{
    CatalogueDialog::UpdateButtons();
    clone_.SetEnabled(!TypedName().empty() && SelectedName());
}

bool ExtensionOptionsDialog::Create(const std::string& extension)
{
    ExtensionSettings settings{.extension = extension, .keywords = BuiltInKeywords()};
    // Each step runs only if the one before gave true, so cancelling the dialog writes nothing.
    return MayCreate(extension) &&
           ExtensionDialog(*this, settings, ExtensionDialog::Purpose::New).RunModal() && Store(settings);
}

bool ExtensionOptionsDialog::Clone(const std::string& original, const std::string& extension)
{
    if (!MayCreate(extension))
        return false;
    // The original is read from its file again, because its entry in profiles_ may come from a
    // load that failed.
    ExtensionSettings settings;
    if (const std::string path = ProfileFilePath(original); !settings.Load(path))
        return ReportUpdateFailure(path);
    settings.extension = extension;
    return Store(settings);
}

void ExtensionOptionsDialog::Edit(const std::string& extension)
{
    // A copy is edited, so profiles_ keeps the old settings if the dialog is cancelled or the file
    // cannot be written.
    ExtensionSettings settings = profiles_.at(extension);
    if (ExtensionDialog(*this, settings, ExtensionDialog::Purpose::Edit).RunModal())
        Store(settings);
}

bool ExtensionOptionsDialog::Delete(const std::string& extension)
{
    if (!Confirm(LoadFormattedMessage(Text::AskDeleteExtension, extension)))
        return false;
    if (const std::string path = ProfileFilePath(extension); !RemoveFile(path))
        return ReportUpdateFailure(path);
    // `extension` must not refer to the map's own key, which erase destroys before the next line
    // uses the name.
    profiles_.erase(extension);
    table_.DropProfile(extension);
    return true;
}

bool ExtensionOptionsDialog::MayCreate(const std::string& extension)
{
    if (ProfileFilePath(extension).empty()) {
        Report(Text::InvalidKeymapName, ReportKind::Error);
        return false;
    }
    return !profiles_.contains(extension) ||
           Confirm(LoadFormattedMessage(Text::AskReplaceExtension, extension));
}

bool ExtensionOptionsDialog::Store(const ExtensionSettings& settings)
{
    if (const std::string path = ProfileFilePath(settings.extension); !settings.Save(path))
        return ReportUpdateFailure(path);
    profiles_[settings.extension] = settings;
    table_.DropProfile(settings.extension);
    return true;
}

} // namespace jarv
