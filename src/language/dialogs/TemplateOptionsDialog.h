#pragma once

#include "language/dialogs/CatalogueDialog.h"

namespace jarv {

class TemplateManager;

/// Lists the template sets, and creates, edits and deletes them.
class TemplateOptionsDialog : public CatalogueDialog {
public:
    TemplateOptionsDialog(KitWindow& parent, TemplateManager& manager);

private:
    std::vector<std::string> Names() const override;
    std::string DescriptionOf(const std::string& name) const override;
    bool Create(const std::string& name) override;
    bool Delete(const std::string& name) override;
    void Edit(const std::string& name) override;

    TemplateManager& manager_;
};

} // namespace jarv
