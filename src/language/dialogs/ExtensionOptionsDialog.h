#pragma once

#include "language/dialogs/CatalogueDialog.h"
#include "language/syntax/ExtensionSettings.h"

#include <map>

namespace jarv {

class ColourTable;

/// Lists the profile files, and creates, clones, edits and deletes them. Open documents must select their
/// profiles again afterwards, however it ended.
class ExtensionOptionsDialog : public CatalogueDialog {
public:
    ExtensionOptionsDialog(KitWindow& parent, ColourTable& table);

private:
    std::vector<std::string> Names() const override;
    std::string DescriptionOf(const std::string& extension) const override;
    bool Create(const std::string& extension) override;
    bool Delete(const std::string& extension) override;
    void Edit(const std::string& extension) override;
    void UpdateButtons() override;

    void LoadProfiles();
    bool Clone(const std::string& original, const std::string& extension);
    bool MayCreate(const std::string& extension);
    bool Store(const ExtensionSettings& settings);

    ColourTable& table_;
    std::map<std::string, ExtensionSettings> profiles_;
    KitButton clone_;
};

} // namespace jarv
