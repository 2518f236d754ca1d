/*
 * Cuts, joins and compares paths as text, and asks the file system where links, existence or the
 * current directory matter. Most of it rests on one cut, just after the last '/'. Relative names
 * are completed from the current directory, so their result depends on any DirectoryGuard alive at
 * the time. The look-ups along a list of directories share Search and differ in the test that a
 * candidate must pass.
 */
#include "text/files/Paths.h"

#include "kit/system/FileSystem.h"
#include "text/services/Ascii.h"

#include <algorithm>

namespace jarv {
namespace {

/// Up to and with the last '/'.
std::string_view DirectoryOf(std::string_view path)
{
    // Without a '/', rfind gives npos, and npos + 1 wraps to 0, so the directory is empty.
    return path.substr(0, path.rfind('/') + 1);
}

/// A ".." that has no name before it stays.
std::string WithoutDots(std::string_view directory)
{
    // Works as a stack: "a/b/../c/" pushes a and b, drops b at the "..", and ends as "a/c/". In
    // "a/../../b/" the second ".." finds the stack empty and is kept, which gives "../b/".
    std::vector<std::string_view> names;
    for (const std::string_view name : Split(directory, "/")) {
        if (name == ".." && !names.empty() && names.back() != "..")
            names.pop_back();
        else if (!name.empty() && name != ".")
            names.push_back(name);
    }

    std::string cleaned(directory.starts_with('/') ? "/" : "");
    for (const std::string_view name : names)
        cleaned.append(name) += '/';
    return cleaned;
}

/// The dot that starts the name of a hidden file starts no extension.
std::size_t ExtensionOffset(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    // In ".profile" the dot is at 0 and the first other character at 1, so there is no extension.
    // In "a.tar.gz" the last dot, at 5, counts. A name of dots alone has none either, since
    // nothing is greater than npos.
    return dot != name.npos && dot > name.find_first_not_of('.') ? dot : name.size();
}

bool IsFile(const std::string& path)
{
    return FileExists(path) && !IsDirectory(path);
}

std::optional<std::string> Search(std::string_view name, std::string_view directories,
                                  bool (*suits)(const std::string&))
{
    // The name as given comes first, which for a relative one means the current directory. An
    // empty piece of the list leads to the same place again, because JoinPath then returns the
    // bare name.
    if (suits(std::string(name)))
        return FullPathName(name);
    for (const std::string_view directory : Split(directories, ":;")) {
        if (const std::string path = JoinPath(directory, name); suits(path))
            return FullPathName(path);
    }
    return std::nullopt;
}

/// Where a file of that name would be made, with the links that lead to its directory followed.
std::string PlaceOf(const std::string& path)
{
    const std::string directory = FullPathName(DirectoryOf(path));
    // The file itself need not exist, so only its directory is resolved. If that fails too, the
    // unresolved directory is used.
    return JoinPath(RealPath(directory).value_or(directory), ShortName(path));
}

} // namespace

// The members are initialised in the order of their declaration: name needs nameExt, and ext needs
// the length of name. Since full is declared first, it can only be put together in the body. Only
// the directory is cleaned, so a last name of ".." stays in nameExt.
PathParts::PathParts(std::string_view path)
    : dir(WithoutDots(DirectoryOf(path))),
      nameExt(ShortName(path)),
      name(nameExt.substr(0, ExtensionOffset(nameExt))),
      ext(nameExt.substr(name.size()))
{
    full = dir + nameExt;
}

std::string_view ShortName(std::string_view path)
{
    return path.substr(DirectoryOf(path).size());
}

std::string_view FileExtension(std::string_view path)
{
    // Unlike PathParts::ext, this counts a leading dot: ".profile" gives "profile" here and an
    // empty ext there. The result is a view into the caller's path.
    const std::string_view name = ShortName(path);
    const std::size_t dot = name.rfind('.');
    return dot == name.npos ? std::string_view{} : name.substr(dot + 1);
}

std::string JoinPath(std::string_view directory, std::string_view name)
{
    if (directory.empty() || name.starts_with('/'))
        return std::string(name);
    return std::string(directory).append(directory.ends_with('/') ? "" : "/").append(name);
}

std::string FullPathName(std::string_view name)
{
    const std::string path = JoinPath(CurrentDirectory(), name);
    const PathParts parts(path);

    // After a symbolic link, ".." does not lead back to where the link is.
    if (path.find("/../") != path.npos) {
        // Say link in /home/u leads to /srv/data. For /home/u/link/../b.txt the text alone gives
        // /home/u/b.txt, but the real directory is /srv, so the result is /srv/b.txt. Where both
        // ways lead to one directory, the textual form is kept, and with it the names of any
        // links.
        const std::optional<std::string> real = RealPath(std::string(DirectoryOf(path)));
        if (real && real != RealPath(parts.dir))
            return JoinPath(*real, parts.nameExt);
    }
    return parts.full;
}

bool SamePath(std::string_view a, std::string_view b)
{
    return a == b;
}

bool SameFile(const std::string& a, const std::string& b)
{
    const std::optional<FileStatus> first = StatusOf(a);
    const std::optional<FileStatus> second = StatusOf(b);
    // If only one of the two has a status, they cannot be the same file. The comparison of places
    // is left for when neither has one.
    if (first || second)
        return first && second && first->identity == second->identity;
    return SamePath(PlaceOf(a), PlaceOf(b));
}

bool IsValidFileName(std::string_view name)
{
    constexpr std::size_t LongestName = 255;
    // The length is counted in bytes, not in characters.
    return !name.empty() && name.size() <= LongestName && name != "." && name != ".." &&
           std::ranges::none_of(name, [](char c) { return c == '/' || c == '\0'; });
}

bool MatchesWildcard(std::string_view name, std::string_view pattern, CaseMode mode)
{
    // Taken literally, this pattern would demand a dot in the name.
    if (pattern == "*.*")
        return true;
    const auto fits = [mode](char wanted, char c) {
        return wanted == '?' || wanted == c || (mode == CaseMode::Ignore && ToLower(wanted) == ToLower(c));
    };

    // Only the last '*' ever has to take more.
    std::optional<std::string_view> afterStar;
    std::string_view nameAtStar;
    // For "aab" and "*ab", the star first takes nothing; 'a' fits, then 'b' meets 'a' and fails.
    // The star then takes one character more, and "ab" is tried afresh and fits. A later star
    // replaces the remembered one, so there is no need to go back further.
    while (!name.empty()) {
        if (pattern.starts_with('*')) {
            pattern.remove_prefix(1);
            afterStar = pattern;
            nameAtStar = name;
        } else if (!pattern.empty() && fits(pattern.front(), name.front())) {
            pattern.remove_prefix(1);
            name.remove_prefix(1);
        } else if (afterStar) {
            nameAtStar.remove_prefix(1);
            pattern = *afterStar;
            name = nameAtStar;
        } else {
            return false;
        }
    }
    // The name is used up, so whatever is left of the pattern must be able to match nothing.
    return pattern.find_first_not_of('*') == pattern.npos;
}

std::vector<std::string> FindFiles(const std::string& directory, std::string_view pattern, CaseMode mode)
{
    std::vector<std::string> names = ListFiles(directory);
    std::erase_if(names, [&](const std::string& name) { return !MatchesWildcard(name, pattern, mode); });
    return names;
}

std::optional<std::string> SearchPath(std::string_view name, std::string_view directories)
{
    return Search(name, directories, IsFile);
}

// A name with a '/' in it only has to be a file, while a bare one must pass IsExecutable. An unset
// PATH counts as an empty list.
std::optional<std::string> FindProgram(std::string_view name)
{
    // A bare name must not stop at a mere text file that happens to be called the same.
    return Search(name, GetEnvironment("PATH").value_or(""), ShortName(name) == name ? IsExecutable : IsFile);
}

std::optional<std::string> FindAlongPath(std::string_view name)
{
    return SearchPath(name, GetEnvironment("PATH").value_or(""));
}

DirectoryGuard::DirectoryGuard(const std::string& path)
{
    // Must be read before the change, or the way back is lost. previousDirectory_ is also the flag
    // behind Changed(): it stays empty when the change fails, and takes the path itself when the
    // current directory is unknown.
    const std::string current = CurrentDirectory();
    if (!path.empty() && ChangeDirectory(path))
        previousDirectory_ = current.empty() ? path : current;
}

DirectoryGuard::~DirectoryGuard()
{
    if (Changed())
        ChangeDirectory(previousDirectory_);
}

} // namespace jarv
