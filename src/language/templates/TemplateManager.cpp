/*
 * Keeps the template sets in memory, backed by one file for each, and looks up the text for a
 * typed keyword. The constructor loads the files and makes sure that a default set exists, which
 * FindExpansion relies on. Store and Delete change the file first and the list only on success, so
 * a failure leaves the list as it was.
 */
#include "language/templates/TemplateManager.h"

#include "kit/system/FileSystem.h"
#include "language/LanguageFiles.h"
#include "text/files/Paths.h"
#include "text/services/Options.h"

#include <algorithm>

namespace jarv {
namespace {

auto IsNamed(std::string_view name)
{
    // The key of the wanted name is computed once and kept in the predicate.
    return [key = ExtensionKey(name)](const TemplateSet& set) { return ExtensionKey(set.name) == key; };
}

} // namespace

TemplateManager::TemplateManager()
{
    const std::string directory = TheOptions->Directory(ProgramDirectory::Configuration);
    for (const std::string& name : FindFiles(directory, "*.TPL", CaseMode::Ignore)) {
        std::optional<TemplateSet> set = TemplateSet::Load(JoinPath(directory, name));
        // Of several files whose sets share a key, the first one found wins.
        if (set && !Find(set->name))
            sets_.push_back(std::move(*set));
    }
    if (Find(TemplateSet::DefaultName))
        return;

    const TemplateSet empty{
        .name = std::string(TemplateSet::DefaultName), .description = "Default Templates", .isDefault = true};
    // The set joins the list before it is stored, so it exists even if its file cannot be written.
    sets_.push_back(empty);
    // A file that is there but could not be read may still hold the user's templates.
    if (!FileExists(TemplateFilePath(empty.name)))
        Store(empty);
}

std::optional<std::string> TemplateManager::FindExpansion(std::string_view word) const
{
    const TemplateSet* current = Find(currentName_);
    const TemplateEntry* entry = current ? current->FindExpansion(word) : nullptr;
    // An extension without a set of its own is always served by the default set.
    if (!entry && (!current || current->useDefaultTemplates))
        entry = Find(TemplateSet::DefaultName)->FindExpansion(word);
    return entry ? std::optional(entry->expansion) : std::nullopt;
}

const TemplateSet* TemplateManager::Find(std::string_view name) const
{
    const auto found = std::ranges::find_if(sets_, IsNamed(name));
    return found == sets_.end() ? nullptr : &*found;
}

bool TemplateManager::Store(const TemplateSet& set)
{
    const std::string path = TemplateFilePath(set.name);
    if (!set.Save(path))
        return ReportUpdateFailure(path);
    if (const auto old = std::ranges::find_if(sets_, IsNamed(set.name)); old != sets_.end())
        *old = set;
    else
        sets_.push_back(set);
    return true;
}

bool TemplateManager::Delete(std::string_view name)
{
    const std::string path = TemplateFilePath(name);
    // The name must not be that of the default set, or FindExpansion would have nothing to fall
    // back on.
    if (!RemoveFile(path))
        return ReportUpdateFailure(path);
    std::erase_if(sets_, IsNamed(name));
    return true;
}

} // namespace jarv
