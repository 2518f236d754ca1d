#include "language/dialogs/TemplateOptionsDialog.h"

#include "language/dialogs/TemplateDialog.h"
#include "language/templates/TemplateManager.h"
#include "resources/dialogs/LanguageDialogs.h"
#include "text/services/StatusReporter.h"

#include <algorithm>

namespace jarv {

TemplateOptionsDialog::TemplateOptionsDialog(KitWindow& parent, TemplateManager& manager)
    : CatalogueDialog(parent, TemplateOptionsLayout(), HelpNumber::TemplateOptions,
                      CatalogueControl::TemplateName, CatalogueControl::TemplateSets),
      manager_(manager)
{
    FillList();
}

std::vector<std::string> TemplateOptionsDialog::Names() const
{
    std::vector<std::string> names;
    for (const TemplateSet& set : manager_.Sets())
        names.push_back(set.name);
    std::ranges::sort(names);
    std::stable_partition(names.begin(), names.end(), IsDefaultSetName);
    return names;
}

std::string TemplateOptionsDialog::DescriptionOf(const std::string& name) const
{
    return manager_.Find(name)->description;
}

bool TemplateOptionsDialog::Create(const std::string& name)
{
    if (name.find('<') != std::string::npos || name == TemplateSet::DefaultFileKey ||
        TemplateFilePath(name).empty()) {
        Report(Text::InvalidTemplateName, ReportKind::Error, name);
        return false;
    }
    if (manager_.Find(name) && !Confirm(LoadMessage(Text::TemplateExists)))
        return false;
    TemplateSet set{.name = name};
    return TemplateDialog(*this, set, TemplateDialog::Purpose::New).RunModal() && manager_.Store(set);
}

bool TemplateOptionsDialog::Delete(const std::string& name)
{
    if (IsDefaultSetName(name)) {
        Report(Text::CannotDeleteDefaultTemplate, ReportKind::Error);
        return false;
    }
    return Confirm(LoadFormattedMessage(Text::AskDeleteTemplate, name)) && manager_.Delete(name);
}

void TemplateOptionsDialog::Edit(const std::string& name)
{
    TemplateSet set = *manager_.Find(name);
    if (TemplateDialog(*this, set, TemplateDialog::Purpose::Edit).RunModal())
        manager_.Store(set);
}

} // namespace jarv
