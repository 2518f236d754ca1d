// Joins the chapters of the manual into the help file. The lines "@keys" and "@commands" become lists made
// from the tables that the editor itself uses.

#include "editor/keys/KeyBindingMap.h"
#include "kit/system/FileSystem.h"
#include "resources/MenuHints.h"
#include "resources/Menus.h"
#include "text/services/Ascii.h"
#include "text/services/Messages.h"

#include <algorithm>
#include <iostream>
#include <span>

namespace jarv {
namespace {

// Keeps the order of the binding table. A stroke without a text makes value() throw, which stops
// the tool instead of leaving a gap in the manual.
std::string KeyList()
{
    constexpr std::size_t KeyWidth = 20;

    std::string list;
    for (const auto& [stroke, command] : DefaultKeyBindings()) {
        std::string key = KeyText(stroke).value();
        // Pads to 20 columns but never cuts: a key of 6 characters gets 14 spaces, and one of 24
        // stays whole.
        key.resize(std::max(key.size(), KeyWidth), ' ');
        list += FormatMessageText("    %s %s\n", {key, CommandName(command)});
    }
    return list;
}

std::string CommandList()
{
    // Sorts a copy, so the order of the shared table is left alone.
    std::vector<NamedCommand> commands(NamedCommands().begin(), NamedCommands().end());
    std::ranges::sort(commands, LessNoCase, &NamedCommand::name);

    std::string list;
    for (const auto& [id, name] : commands)
        list += FormatMessageText("- `%s`  %s\n", {name, MenuHint(MenuId(id))});
    return list;
}

// A marker counts only when it is the whole line; with a space after it, it is copied as ordinary
// text. The lists bring their own line ends, while copied lines are given one here.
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
    // The chapters are joined in the order of the arguments, starting with the third entry of
    // argv.
    for (const std::string path : std::span(argv + 2, argv + argc)) {
        const auto chapter = ReadFile(path);
        if (!chapter)
            return Fail("cannot read " + path);
        manual += WithLists(*chapter);
    }
    // Written only once every chapter has been read, so an unreadable chapter leaves an existing
    // help file as it was.
    return WriteFile(argv[1], manual) ? 0 : Fail(std::string("cannot write ") + argv[1]);
}
