#pragma once

#include "language/templates/TemplateSet.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jarv {

/// All template sets, and which of them serves the active document.
class TemplateManager {
public:
    /// Loads every set, and creates the default one where it is missing.
    TemplateManager();

    /// The extension is given without its dot.
    void SelectForExtension(std::string_view extension) { currentName_ = extension; }

    /// The text for a keyword, from the current set or, where that allows it, the default set.
    std::optional<std::string> FindExpansion(std::string_view word) const;

    /// The default set is always among them.
    const std::vector<TemplateSet>& Sets() const { return sets_; }
    /// Goes by the first three characters, in any case.
    const TemplateSet* Find(std::string_view name) const;

    /// Writes the set's file, and puts the set in the place of any of its name. A failure is reported.
    bool Store(const TemplateSet& set);
    /// Deletes a set other than the default one, with its file. A failure is reported.
    bool Delete(std::string_view name);

private:
    std::vector<TemplateSet> sets_;
    std::string currentName_{TemplateSet::DefaultName};
};

} // namespace jarv
