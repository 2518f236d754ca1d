/*
 * Moves the spelling settings between the INI file and memory, with one list of flags that serves
 * both directions.
 */
#include "language/spelling/SpellSettings.h"

#include "text/services/IniFile.h"

namespace jarv {
namespace {

constexpr std::string_view Section = "Spelling";
constexpr std::string_view DictionaryKey = "Dictionary";

// Reading and writing share these key names, so a flag added here is both loaded and stored. The
// settings are const when written and changeable when read.
void ForEachFlag(auto& settings, auto visit)
{
    visit("HTML", settings.html);
    visit("English", settings.rules.english);
    visit("Numbers", settings.rules.numbers);
    visit("Capitals", settings.rules.capitals);
    visit("Character", settings.rules.character);
    visit("Underscore", settings.underscore);
}

} // namespace

SpellSettings SpellSettings::Read()
{
    SpellSettings settings;
    settings.dictionary = TheIniFile->ReadString(Section, DictionaryKey);
    // Each flag's initial value is handed over as the default for its key.
    ForEachFlag(settings,
                [](std::string_view key, bool& flag) { flag = TheIniFile->ReadBool(Section, key, flag); });
    return settings;
}

void SpellSettings::Write() const
{
    TheIniFile->WriteString(Section, DictionaryKey, dictionary);
    ForEachFlag(*this, [](std::string_view key, bool flag) { TheIniFile->WriteInt(Section, key, flag); });
}

} // namespace jarv
