/*
 * Points the process's home and XDG variables at folders that pass the checks, and keeps in one
 * list what each held before. KeepToOwnHome makes its changes through Set, which fills that list;
 * ChildEnvironment reads it to put the earlier values into a copy, leaving the process's own
 * environment as it is. So KeepToOwnHome has to run first for a child to get anything but the
 * plain environment.
 */
#include "kit/system/OwnEnvironment.h"

#include "kit/system/FileSystem.h"
#include "kit/system/RescueFile.h"
#include "kit/system/RuntimeFolder.h"
#include "kit/system/UserFolders.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

#include <unistd.h>

namespace jarv {
namespace {

struct Variable {
    std::string name;
    // Empty where the variable was not set at all; a child then does not get it either, rather
    // than getting it empty.
    std::optional<std::string> given;
};

/// What KeepToOwnHome changed, with the values that the user gave.
std::vector<Variable>& Changed()
{
    static std::vector<Variable> changed;
    return changed;
}

bool IsChanged(std::string_view name)
{
    return std::ranges::any_of(Changed(), [&](const Variable& changed) { return changed.name == name; });
}

// Only the first change of a name is recorded, so a later one cannot replace the user's value with
// one set here. A value that is the same already leaves no record, and the variable reaches
// children straight from environ.
void Set(const std::string& name, const std::optional<std::string>& value)
{
    const std::optional<std::string> given = GetEnvironment(name);
    if (given == value)
        return;
    if (!IsChanged(name))
        Changed().push_back({name, given});
    if (value)
        SetEnvironment(name, *value);
    else
        unsetenv(name.c_str());
}

} // namespace

void KeepToOwnHome()
{
    struct Folder {
        const char* variable;
        std::string_view belowHome;
    };
    constexpr Folder Folders[] = {
        {"XDG_CONFIG_HOME", ".config"},
        {"XDG_DATA_HOME", ".local/share"},
        {"XDG_STATE_HOME", ".local/state"},
        {"XDG_CACHE_HOME", ".cache"},
    };
    const std::optional<std::string> home = OwnHome();
    Set("HOME", home);
    for (const Folder& folder : Folders) {
        // A folder that is not the user's is left to its default below the home.
        if (const auto given = GetEnvironment(folder.variable);
            given && UserFolder(folder.variable, folder.belowHome) != given)
            Set(folder.variable, std::nullopt);
    }
    // The toolkit would make a missing one.
    if (const auto runtime = GetEnvironment("XDG_RUNTIME_DIR"); runtime && !IsPrivateFolder(*runtime))
        Set("XDG_RUNTIME_DIR", std::nullopt);
    if (!home)
        SayOnStandardError({"Jarv: this user has no home of its own; the toolkit's settings are left out\n"});
}

std::vector<std::string> ChildEnvironment()
{
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable = *entry;
        // An entry without '=' is compared whole, since substr takes npos as the rest of the
        // string.
        if (!IsChanged(variable.substr(0, variable.find('='))))
            variables.emplace_back(variable);
    }
    // The loop above skipped these names, so adding them here gives no name a second entry.
    for (const auto& [name, given] : Changed()) {
        if (given)
            variables.push_back(name + '=' + *given);
    }
    return variables;
}

} // namespace jarv
