// Joins the chapters of the manual into the help file. The lines "@keys" and "@commands" become lists made
// from the tables that the editor itself uses.

#include "editor/keys/KeyBindingMap.h"
#include "kit/system/FileSystem.h"
#include "resources/MenuHints.h"
#include "resources/Menus.h"
#include "text/services/Ascii.h"

#include <algorithm>
#include <iostream>
#include <span>

namespace jarv {
namespace {

/// A line that the help window shows as it stands.
std::string Row(std::string_view left, std::string_view right)
{
    constexpr std::size_t RightColumn = 28;

    std::string row = "    " + std::string(left);
    row.resize(std::max(row.size() + 1, RightColumn), ' ');
    return std::string(TrimRight(row.append(right))) + '\n';
}

std::string KeyList()
{
    std::string list;
    for (const auto& [stroke, command] : DefaultKeyBindings())
        list += Row(KeyText(stroke).value(), CommandName(command));
    return list;
}

std::string CommandList()
{
    std::vector<NamedCommand> commands(NamedCommands().begin(), NamedCommands().end());
    std::ranges::sort(commands, LessNoCase, &NamedCommand::name);

    std::string list;
    for (const auto& [id, name] : commands)
        list += Row(name, MenuHint(MenuId(id)));
    return list;
}

std::string WithLists(std::string_view chapter)
{
    std::string text;
    for (const std::string_view line : Split(chapter, "\n")) {
        if (line == "@keys")
            text += KeyList();
        else if (line == "@commands")
            text += CommandList();
        else
            text.append(line).append("\n");
    }
    return text;
}

int Fail(const std::string& message)
{
    std::cerr << "make_manual: " << message << '\n';
    return 1;
}

} // namespace
} // namespace jarv

int main(int argc, char** argv)
{
    using namespace jarv;
    if (argc < 3)
        return Fail("usage: make_manual <help file> <chapter>...");

    std::string manual;
    for (const std::string path : std::span(argv + 2, argv + argc)) {
        const auto chapter = ReadFile(path);
        if (!chapter)
            return Fail("cannot read " + path);
        manual += WithLists(*chapter);
    }
    return WriteFile(argv[1], manual) ? 0 : Fail(std::string("cannot write ") + argv[1]);
}
