/*
 * Holds the current colour scheme for the table's lifetime and hands out syntax profiles by file
 * extension. The constructor lays stored colours over the classic scheme and the destructor writes
 * them back, so the INI file object must exist at both times. Profiles are loaded on first request
 * and then shared from a cache until dropped.
 */
#include "language/syntax/ColourTable.h"

#include "kit/system/FileSystem.h"
#include "language/LanguageFiles.h"
#include "language/syntax/ExtensionProfile.h"
#include "text/services/IniFile.h"

namespace jarv {
namespace {

constexpr std::string_view Section = "Color Table";

struct ColourKey {
    std::string_view name;
    ColourClass colourClass;
};

// The class is named beside each key, so the order here need not follow the enum.
constexpr ColourKey ColourKeys[] = {
    {"Symbol", ColourClass::Symbol},     {"String", ColourClass::String},
    {"Number", ColourClass::Number},     {"Comment", ColourClass::Comment},
    {"Keyword", ColourClass::Keyword},   {"Default", ColourClass::Default},
    {"Preproc", ColourClass::Preproc},   {"Markblock", ColourClass::Markblock},
    {"Marktext", ColourClass::Marktext}, {"Background", ColourClass::Background},
};

} // namespace

ColourTable::ColourTable() : defaultProfile_(std::make_shared<ExtensionProfile>())
{
    for (const auto& [name, colourClass] : ColourKeys) {
        int& colour = scheme_[static_cast<int>(colourClass)];
        const int stored = TheIniFile->ReadInt(Section, name, colour);
        // A stored number outside the palette, 0 to 15, is ignored and the classic colour stays.
        if (stored >= 0 && stored < std::ssize(Palette()))
            colour = stored;
    }
}

ColourTable::~ColourTable()
{
    for (const auto& [name, colourClass] : ColourKeys)
        TheIniFile->WriteInt(Section, name, scheme_[static_cast<int>(colourClass)]);
}

Rgb ColourTable::Colour(ColourClass colourClass) const
{
    // The index is not checked here, so scheme_ may hold only valid palette places, including one
    // passed to SetScheme.
    return Palette()[scheme_[static_cast<int>(colourClass)]].rgb;
}

std::shared_ptr<const ExtensionProfile> ColourTable::ProfileForExtension(std::string_view extension)
{
    const std::string key = ExtensionKey(extension);
    if (const auto cached = profiles_.find(key); cached != profiles_.end())
        return cached->second;

    const std::string path = ProfileFilePath(key);
    // The default is not put in the cache, so a profile file created later is found at the next
    // request.
    if (!FileExists(path))
        return defaultProfile_;
    // One that fails to load is kept too, so that it is reported only once.
    ExtensionSettings settings;
    settings.Load(path);
    return profiles_[key] = std::make_shared<ExtensionProfile>(std::move(settings));
}

void ColourTable::DropProfile(std::string_view extension)
{
    // Only the cache's share is released; whoever still holds the old profile keeps it alive.
    profiles_.erase(ExtensionKey(extension));
}

} // namespace jarv
