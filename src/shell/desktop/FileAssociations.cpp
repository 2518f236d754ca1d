#include "shell/desktop/FileAssociations.h"

#include "kit/system/FileSystem.h"
#include "text/files/Paths.h"
#include "text/services/Ascii.h"
#include "text/services/StatusReporter.h"

#include <algorithm>

namespace jarv {
namespace {

constexpr std::string_view EntryName = "JarvEditor.desktop";
constexpr std::string_view DefaultsHeading = "[Default Applications]";
constexpr std::string_view SourceTypes[] = {"text/x-c++src", "text/x-csrc", "text/x-c++hdr", "text/x-chdr"};

std::string Setting(const std::string& variable, const std::string& fallback)
{
    const std::string value = GetEnvironment(variable).value_or("");
    return value.empty() ? fallback : value;
}

std::string ConfigHome()
{
    return Setting("XDG_CONFIG_HOME", Setting("HOME", "") + "/.config");
}

std::string DataHome()
{
    return Setting("XDG_DATA_HOME", Setting("HOME", "") + "/.local/share");
}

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
    for (const std::string_view type : SourceTypes)
        entry += std::string(type) + ';';
    return entry + '\n';
}

/// Takes out the types for which a list of the desktop's names a program.
void StrikeAssociated(std::vector<std::string_view>& types, std::string_view list)
{
    bool inDefaults = false;
    for (const std::string_view line : Split(list, "\n")) {
        if (line.starts_with('['))
            inDefaults = line.starts_with(DefaultsHeading) || line.starts_with("[MIME Cache]");
        else if (const auto equals = line.find('=');
                 inDefaults && equals < line.size() && !Trim(line.substr(equals + 1)).empty())
            std::erase(types, Trim(line.substr(0, equals)));
    }
}

std::vector<std::string> AssociationLists()
{
    std::vector<std::string> names = {"mimeapps.list", "defaults.list", "mimeinfo.cache"};
    const std::string desktops = ToLower(Setting("XDG_CURRENT_DESKTOP", ""));
    for (const std::string_view desktop : Split(desktops, ":"))
        names.push_back(std::string(desktop) + "-mimeapps.list");

    std::vector<std::string> lists;
    const auto addFolders = [&](const std::string& folders, std::string_view below) {
        for (const std::string_view folder : Split(folders, ":")) {
            for (const std::string& name : names)
                lists.push_back(JoinPath(std::string(folder) += below, name));
        }
    };
    addFolders(ConfigHome() + ':' + Setting("XDG_CONFIG_DIRS", "/etc/xdg"), "");
    addFolders(DataHome() + ':' + Setting("XDG_DATA_DIRS", "/usr/local/share:/usr/share"), "/applications");
    return lists;
}

std::vector<std::string_view> UnassociatedTypes()
{
    std::vector<std::string_view> types(std::begin(SourceTypes), std::end(SourceTypes));
    for (const std::string& list : AssociationLists()) {
        if (!types.empty())
            StrikeAssociated(types, ReadFile(list).value_or(""));
    }
    return types;
}

std::string WithDefault(std::string list, std::string_view type)
{
    const std::string key = '\n' + std::string(type) + '=';
    if (!list.empty() && !list.ends_with('\n'))
        list += '\n';
    if (list.find(DefaultsHeading) == std::string::npos)
        list += std::string(DefaultsHeading) + '\n';

    const auto section = list.find('\n', list.find(DefaultsHeading));
    if (const auto empty = list.find(key + '\n', section); empty < list.find("\n[", section))
        list.erase(empty, key.size());
    return list.insert(section, key + std::string(EntryName));
}

void ClaimUnassociatedTypes()
{
    constexpr std::string_view name = "mimeapps.list";
    const std::string path = JoinPath(ConfigHome(), name);
    const auto types = UnassociatedTypes();
    auto list = FileExists(path) ? ReadFile(path) : "";
    if (types.empty() || !list)
        return;
    for (const std::string_view type : types)
        list = WithDefault(*list, type);
    Update(ConfigHome(), name, *list);
}

} // namespace

void RegisterFileAssociations(std::string_view programFile)
{
    if (!Setting("HOME", "").empty() &&
        Update(DataHome() + "/applications", EntryName, DesktopEntry(programFile)))
        ClaimUnassociatedTypes();
}

} // namespace jarv
