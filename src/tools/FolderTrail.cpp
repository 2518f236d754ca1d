#include "tools/FolderTrail.h"

#include "text/files/Paths.h"
#include "text/services/Ascii.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace jarv {
namespace {

constexpr std::size_t npos = std::string_view::npos;

/// The folder of make's "make[1]: Entering directory '/src/sub dir'", or of the line that leaves it. Make
/// names itself as it was called, and older ones open the quote with a grave accent.
std::optional<std::string_view> FolderIn(std::string_view line, std::string_view says)
{
    const std::size_t at = line.find(says);
    if (at == npos)
        return std::nullopt;
    std::string_view program = line.substr(0, at);
    if (program.ends_with(']'))
        program = program.substr(0, program.rfind('['));
    const std::string_view folder = line.substr(at + says.size());
    const bool isMake = program.find(' ') == npos && ToLower(program).ends_with("make");
    const bool isQuoted =
        folder.size() > 2 && (folder[0] == '\'' || folder[0] == '`') && folder.back() == '\'';
    return isMake && isQuoted ? std::optional(folder.substr(1, folder.size() - 2)) : std::nullopt;
}

std::string AsFolder(std::string path)
{
    if (!path.ends_with('/'))
        path += '/';
    return path;
}

} // namespace

FolderTrail::FolderTrail(std::string start) : folders_{std::move(start)} {}

void FolderTrail::Follow(std::string_view line)
{
    if (const auto entered = FolderIn(line, ": Entering directory ")) {
        folders_.push_back(AsFolder(JoinPath(Current(), *entered)));
    } else if (const auto left = FolderIn(line, ": Leaving directory ")) {
        // Sub-makes that run side by side may leave in another order than they entered.
        const std::string folder = AsFolder(JoinPath(Current(), *left));
        const auto last = std::prev(folders_.rend());
        const auto entry = std::find_if(folders_.rbegin(), last,
                                        [&](const std::string& inside) { return SamePath(inside, folder); });
        if (entry != last)
            folders_.erase(std::next(entry).base());
    }
}

} // namespace jarv
