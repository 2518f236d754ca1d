/*
 * Writes a desktop entry for the program, then makes that entry the default for the C and C++
 * types that have no owner yet. The entry goes first, and types are claimed only once it is in
 * place. To find the unowned types, the lists that the desktop consults are read in order of
 * precedence into one map, where the first mention of a type wins. The types left over are added
 * to the user's mimeapps.list in memory, which is then written in one go.
 */
#include "shell/desktop/FileAssociations.h"

#include "kit/system/FileSystem.h"
#include "kit/system/RescueFile.h"
#include "kit/system/UserFolders.h"
#include "text/files/Paths.h"
#include "text/services/Ascii.h"
#include "text/services/StatusReporter.h"

#include <algorithm>
#include <map>

namespace jarv {
namespace {

constexpr std::string_view EntryName = "JarvEditor.desktop";
constexpr std::string_view DefaultsHeading = "[Default Applications]";

struct SourceType {
    std::string_view name;
    /// Where another program is the default for one of these, this type is left alone too.
    std::string_view kin[2];
};

// `file` calls sources and headers alike text/x-c or text/x-c++; the MIME database has text/x-c as an alias
// of text/x-csrc.
constexpr SourceType SourceTypes[] = {
    {"text/x-c++src", {"text/x-c++"}},
    {"text/x-csrc", {"text/x-c"}},
    {"text/x-c++hdr", {"text/x-c++"}},
    {"text/x-chdr", {"text/x-c"}},
    {"text/x-c++", {"text/x-c++src", "text/x-c++hdr"}},
    {"text/x-c", {"text/x-csrc", "text/x-chdr"}},
};

enum class Owner { Nobody, Jarv, Another };
using Owners = std::map<std::string, Owner, std::less<>>;

// A variable that is set but empty counts as unset.
std::string Setting(const std::string& variable, const std::string& fallback)
{
    const std::string value = GetEnvironment(variable).value_or("");
    return value.empty() ? fallback : value;
}

/// The user's own folders, where the desktop looks first.
struct Homes {
    std::string config;
    std::string data;
};

// Works up to the nearest folder that exists and creates the missing ones on the way back. For
// "/home" the part before the slash is empty, which counts as present and ends the recursion.
bool MakeDirectories(std::string_view directory)
{
    const std::string path(directory);
    const auto slash = path.rfind('/');
    return path.empty() || IsDirectory(path) ||
           ((slash == std::string::npos || MakeDirectories(path.substr(0, slash))) && MakeDirectory(path));
}

bool Update(const std::string& directory, std::string_view name, const std::string& content)
{
    const std::string path = JoinPath(directory, name);
    // A file that cannot be read yields no value, which differs even from empty content, so the
    // write is tried.
    if (ReadFile(path) == content || (MakeDirectories(directory) && WriteFile(path, content)))
        return true;
    Report(FormatMessageText("Warning: registration database update failed for key '%s'\n", {path}),
           ReportKind::Error);
    return false;
}

/// Escaped twice over: as an argument, and then as the value of a key.
std::string QuoteForExec(std::string_view path)
{
    std::string quoted = "\"";
    for (const char c : path) {
        switch (c) {
        case '\\':
            // Four backslashes stand for one: reading the key's value leaves two, and unquoting
            // the argument leaves one.
            quoted += R"(\\\\)";
            break;
        case '\n':
            quoted += R"(\n)";
            break;
        case '%':
            quoted += "%%";
            break;
        case '"':
        case '`':
        case '$':
            quoted += R"(\\)";
            [[fallthrough]];
        default:
            quoted += c;
        }
    }
    return quoted + '"';
}

/// A path that needs no quotes is written bare: xdg-open splits the line at blanks and takes no quotes off.
std::string ExecLine(std::string_view programFile)
{
    // So /opt/jarv stays as it is, while /opt/my jarv becomes env "/opt/my jarv".
    if (programFile.find_first_of(" \t\n\"'\\><~|&;$*?#()`%") == std::string_view::npos)
        return std::string(programFile);
    // xdg-mime passes over an entry whose first word is quoted, and env would take a path with '=' for a
    // setting.
    const std::string launcher = programFile.find('=') == std::string_view::npos ? "env " : "";
    return launcher + QuoteForExec(programFile);
}

std::string DesktopEntry(std::string_view programFile)
{
    std::string entry =
        "[Desktop Entry]\nType=Application\nName=Brenmoor Jarv\nIcon=accessories-text-editor\n"
        "Categories=Development;TextEditor;\n";
    entry += "Exec=" + ExecLine(programFile) + " %f\nMimeType=";
    for (const SourceType& type : SourceTypes)
        entry += std::string(type.name) + ';';
    return entry + '\n';
}

/// Adds the owner of each type that a list of the desktop's gives a program, unless an earlier list gave one.
void AddOwners(Owners& owners, std::string_view list)
{
    bool inDefaults = false;
    for (const std::string_view line : Split(list, "\n")) {
        if (line.starts_with('['))
            inDefaults = line.starts_with(DefaultsHeading) || line.starts_with("[MIME Cache]");
        else if (const auto equals = line.find('='); inDefaults && equals < line.size()) {
            const std::string_view programs = line.substr(equals + 1);
            // Only the program named first counts: for text/x-c=other.desktop;JarvEditor.desktop
            // the owner is Another. An empty value is no answer and leaves the type to the later
            // lists.
            const std::string_view first = Trim(programs.substr(0, programs.find(';')));
            if (!first.empty())
                owners.try_emplace(std::string(Trim(line.substr(0, equals))),
                                   first == EntryName ? Owner::Jarv : Owner::Another);
        }
    }
}

/// In the order in which the desktop looks for a default.
std::vector<std::string> AssociationLists(const Homes& homes)
{
    std::vector<std::string> mimeapps;
    const std::string desktops = ToLower(Setting("XDG_CURRENT_DESKTOP", ""));
    // With XDG_CURRENT_DESKTOP as ubuntu:GNOME the names are ubuntu-mimeapps.list,
    // gnome-mimeapps.list and mimeapps.list, in that order.
    for (const std::string_view desktop : Split(desktops, ":")) {
        if (!desktop.empty())
            mimeapps.push_back(std::string(desktop) + "-mimeapps.list");
    }
    mimeapps.push_back("mimeapps.list");

    std::vector<std::string> lists;
    const auto add = [&](const std::string& folders, std::string_view below,
                         const std::vector<std::string>& names) {
        // The names of one folder come before those of the next, so the user's plain mimeapps.list
        // outranks a desktop's own list in /etc/xdg.
        for (const std::string_view folder : Split(folders, ":")) {
            for (const std::string& name : names)
                lists.push_back(JoinPath(std::string(folder) += below, name));
        }
    };
    const std::string dataFolders =
        homes.data + ':' + Setting("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    add(homes.config + ':' + Setting("XDG_CONFIG_DIRS", "/etc/xdg"), "", mimeapps);
    add(dataFolders, "/applications", mimeapps);
    // A separate pass, so that these two come after the mimeapps lists of all the data folders.
    add(dataFolders, "/applications", {"defaults.list", "mimeinfo.cache"});
    return lists;
}

std::vector<std::string_view> UnassociatedTypes(const Homes& homes)
{
    Owners owners;
    for (const std::string& list : AssociationLists(homes))
        AddOwners(owners, ReadFile(list).value_or(""));
    const auto ownerOf = [&](std::string_view type) {
        const auto found = owners.find(type);
        return found == owners.end() ? Owner::Nobody : found->second;
    };

    std::vector<std::string_view> types;
    for (const SourceType& type : SourceTypes) {
        // A type that is Jarv's already is not returned either. With another program as the owner
        // of text/x-c, neither text/x-csrc nor text/x-chdr is claimed.
        if (ownerOf(type.name) == Owner::Nobody && std::ranges::none_of(type.kin, [&](std::string_view kin) {
                return ownerOf(kin) == Owner::Another;
            }))
            types.push_back(type.name);
    }
    return types;
}

// Puts the assignment straight below the heading, which is added at the end if absent. A line
// "text/x-c=" there gives way to "text/x-c=JarvEditor.desktop".
std::string WithDefault(std::string list, std::string_view type)
{
    const std::string key = '\n' + std::string(type) + '=';
    if (!list.empty() && !list.ends_with('\n'))
        list += '\n';
    if (list.find(DefaultsHeading) == std::string::npos)
        list += std::string(DefaultsHeading) + '\n';

    // The position of the newline that ends the heading. The key begins with a newline too, so a
    // match on the very next line is found from here.
    const auto section = list.find('\n', list.find(DefaultsHeading));
    // An assignment without a program is removed, but only before the next section begins. The
    // newline after it stays, so section is still the right place for the insertion.
    if (const auto empty = list.find(key + '\n', section); empty < list.find("\n[", section))
        list.erase(empty, key.size());
    return list.insert(section, key + std::string(EntryName));
}

void ClaimUnassociatedTypes(const Homes& homes)
{
    constexpr std::string_view name = "mimeapps.list";
    const std::string path = JoinPath(homes.config, name);
    const auto types = UnassociatedTypes(homes);
    // A missing file starts as an empty list. One that exists but cannot be read gives no value,
    // and the function stops, since writing would replace the user's settings with these few
    // lines.
    auto list = FileExists(path) ? ReadFile(path) : "";
    if (types.empty() || !list)
        return;
    for (const std::string_view type : types)
        list = WithDefault(*list, type);
    Update(homes.config, name, *list);
}

} // namespace

void RegisterFileAssociations(std::string_view programFile)
{
    const auto config = UserFolder("XDG_CONFIG_HOME", ".config");
    const auto data = UserFolder("XDG_DATA_HOME", ".local/share");
    if (!config || !data) {
        SayOnStandardError({"Jarv: no folder of this user's own for its desktop entry; it is left out\n"});
        return;
    }
    const Homes homes{*config, *data};
    // A default must name an entry that exists, so a failed write ends the matter.
    if (Update(homes.data + "/applications", EntryName, DesktopEntry(programFile)))
        ClaimUnassociatedTypes(homes);
}

} // namespace jarv
