/*
 * Judges words against two dictionaries, a main one named in the settings and a custom one that
 * takes added words. Construction only reads the settings and works out the paths;
 * LoadDictionaries reads the files and may be called before every check. Both lists are asked
 * under the same rules.
 */
#include "language/spelling/SpellChecker.h"

#include "kit/ui/KitApplication.h"
#include "text/services/Ascii.h"
#include "text/services/Options.h"
#include "text/services/StatusReporter.h"

namespace jarv {
namespace {

std::string DictionaryPath(std::string_view name)
{
    return TheOptions->OwnFile(ProgramDirectory::Spelling, name);
}

} // namespace

SpellChecker::SpellChecker()
    : settings_(SpellSettings::Read()),
      main_(std::make_unique<SpellDictionary>(DictionaryPath(settings_.dictionary))),
      custom_(DictionaryPath(CustomDictionaryName))
{
}

void SpellChecker::LoadDictionaries()
{
    // Spares the wait cursor and the messages when there is nothing to do. A dictionary that could
    // not be loaded still counts as not loaded, so the next call tries it again.
    if (main_->IsLoaded() && custom_.IsLoaded())
        return;
    const WaitCursor wait;
    Report(Text::LoadingDictionary);
    if (!main_->IsLoaded() && !main_->Load())
        Report(Text::DictionaryLoadFailed, ReportKind::HeldError);
    if (!custom_.IsLoaded())
        custom_.LoadOrCreate();
    Report("");
}

std::string SpellChecker::DictionaryTitle() const
{
    return main_->IsLoaded() ? main_->Title() : "No Dictionary Loaded";
}

void SpellChecker::ApplySettings(const SpellSettings& settings)
{
    // Has to be compared before settings_ is overwritten. Names that differ only in case mean the
    // same file.
    const bool sameDictionary = EqualsNoCase(settings.dictionary, settings_.dictionary);
    settings_ = settings;
    settings_.Write();
    if (sameDictionary)
        return;
    const bool wasLoaded = main_->IsLoaded();
    main_ = std::make_unique<SpellDictionary>(DictionaryPath(settings_.dictionary));
    // If the old dictionary was never loaded, the new one is left to the next LoadDictionaries.
    if (wasLoaded)
        LoadDictionaries();
}

bool SpellChecker::Accepts(std::string_view word) const
{
    return main_->Accepts(word, settings_.rules) || custom_.Accepts(word, settings_.rules);
}

std::vector<std::string> SpellChecker::Suggest(std::string_view word) const
{
    std::vector<std::string> suggestions = main_->Suggest(word);
    for (std::string& suggestion : custom_.Suggest(word))
        suggestions.push_back(std::move(suggestion));
    return suggestions;
}

} // namespace jarv
