// Writes the extension profiles and the dictionary of a new program folder.

#include "kit/system/FileSystem.h"
#include "language/spelling/SpellDictionary.h"
#include "language/syntax/ExtensionSettings.h"
#include "text/files/Paths.h"
#include "text/services/Ascii.h"

#include <algorithm>
#include <iostream>

namespace jarv {
namespace {

struct InstalledProfile {
    const char* extension;
    const char* description;
};

constexpr InstalledProfile InstalledProfiles[] = {
    {"C", "C source files"},      {"CC", "C++ source files"},      {"CPP", "C++ source files"},
    {"CXX", "C++ source files"},  {"H", "C and C++ header files"}, {"HPP", "C++ header files"},
    {"JM", "Jarv macro scripts"},
};

// Saves one profile per table entry and stops at the first that fails, leaving those already
// saved. The directory has to exist before the first save.
bool WriteProfiles(const std::string& directory)
{
    return MakeDirectory(directory) &&
           std::ranges::all_of(InstalledProfiles, [&](const InstalledProfile& profile) {
               // The profiles differ only in extension and description; all get the backslash and
               // the built-in keywords.
               const ExtensionSettings settings{.extension = profile.extension,
                                                .description = profile.description,
                                                .literal = '\\',
                                                .keywords = BuiltInKeywords()};
               return settings.Save(JoinPath(directory, ProfileFileName(profile.extension)));
           });
}

// Reads the word list before it makes the directory, so an unreadable list leaves no new folder
// behind.
bool WriteDictionary(const std::string& directory, const std::string& wordList)
{
    const std::optional<std::string> content = ReadFile(wordList);
    if (!content || !MakeDirectory(directory))
        return false;
    // The words are views into the content, which must therefore stay alive until the last one is
    // added.
    std::vector<std::string_view> words = Split(*content, "\r\n");
    // Sorts by byte value, which puts capitals first: "Zoo" comes before "apple".
    std::ranges::sort(words);

    SpellDictionary dictionary(JoinPath(directory, "English.DIC"));
    dictionary.SetTitle("American English");
    // The first word that is refused ends the work, and the dictionary is then not saved.
    return std::ranges::all_of(words, [&](std::string_view word) { return dictionary.AddWord(word); }) &&
           dictionary.Save();
}

// Returns the exit code, so that main can report and leave in one statement.
int Fail(std::string_view message)
{
    std::cerr << "make_language_files: " << message << '\n';
    return 1;
}

} // namespace
} // namespace jarv

int main(int argc, char** argv)
{
    using namespace jarv;
    // The program's own name counts as one, so this asks for exactly two arguments.
    if (argc != 3)
        return Fail("usage: make_language_files <program folder> <word list>");
    if (!WriteProfiles(JoinPath(argv[1], "jConfig")))
        return Fail("cannot write the profiles");
    // If this step fails, the profiles written above remain.
    if (!WriteDictionary(JoinPath(argv[1], "jSpell"), argv[2]))
        return Fail("cannot make the dictionary");
    return 0;
}
