/*
 * Shows two popup menus: one of the open windows, one of the files that share the base name of the
 * active document. Each menu numbers its items upwards from a fixed first id, and the chosen id
 * minus that first id is the index of the window or path. The window items and their activation
 * are also offered to other callers.
 */
#include "editor/commands/ListCommands.h"

#include "editor/CommandContext.h"
#include "editor/CommandTable.h"
#include "editor/EditorFrame.h"
#include "editor/view/MdiChildWindow.h"
#include "kit/system/FileSystem.h"
#include "resources/Menus.h"
#include "text/files/Paths.h"
#include "text/services/Ascii.h"
#include "text/services/StatusReporter.h"
#include "text/store/Document.h"

#include <algorithm>

namespace jarv {
namespace {

constexpr std::size_t MostAssociates = 9;

std::optional<int> ChooseFromList(EditorFrame& frame, const std::vector<MenuItem>& items)
{
    const Size size = frame.Window().ClientSize();
    // The menu opens a quarter across and a third down the client area: at 200, 200 for 800 by
    // 600. No value comes back when nothing is chosen.
    return KitMenu(items).Track(frame.Window(), {size.width / 4, size.height / 3});
}

bool FileListDisplay(CommandContext& context)
{
    const auto items = WindowListItems(context.Frame());
    if (items.empty())
        SoundBeep(Sound::Refusal);
    else if (const auto id = ChooseFromList(context.Frame(), items))
        ActivateListedWindow(context.Frame(), *id);
    return true;
}

/// The files beside a file that differ from it only in their extension.
std::vector<std::string> AssociatedFiles(std::string_view path)
{
    const PathParts parts(FullPathName(path));
    std::vector<std::string> paths;
    for (const std::string& name : ListFiles(parts.dir)) {
        // For `main.cpp` this takes `main` and `main.h`; `mainly.h` fails for want of the dot.
        const bool sharesBase = SamePath(name, parts.name) || name.starts_with(parts.name + '.');
        // The file itself is left out. The limit applies in the order of the listing, before the
        // sort, so with more than nine matches it is not the first nine by name that remain.
        if (sharesBase && !SamePath(name, parts.nameExt) && paths.size() < MostAssociates)
            paths.push_back(parts.dir + name);
    }
    std::ranges::stable_sort(paths, LessNoCase);
    return paths;
}

bool FileListAssociates(CommandContext& context)
{
    const Document* document = context.ActiveDocument();
    if (!document)
        return false;
    const auto paths = AssociatedFiles(document->File().Name());
    if (paths.empty())
        return Refuse(Text::NoAssociatedFiles);

    std::vector<MenuItem> items;
    // The ids follow the sorted order of `paths`, which must not change between here and the
    // choice below.
    for (int id = FirstAssociateMenuId; const std::string& path : paths)
        items.push_back({id++, EscapeMnemonics(path)});
    if (const auto id = ChooseFromList(context.Frame(), items))
        context.Frame().OpenDocument(paths[*id - FirstAssociateMenuId]);
    return true;
}

} // namespace

std::vector<MenuItem> WindowListItems(const EditorFrame& frame)
{
    std::vector<MenuItem> items;
    for (int n = 0; const MdiChildWindow* window : frame.ChildWindows()) {
        // The first nine numbers get a mnemonic, "&1" to "&9". From the tenth on it is left out,
        // because "&10" would claim the key 1 again.
        const std::string number = (n < 9 ? "&" : "") + std::to_string(n + 1);
        items.push_back({.id = FirstWindowMenuId + n++,
                         .text = number + ' ' + EscapeMnemonics(window->Title()),
                         .checked = window == frame.ActiveWindow()});
    }
    return items;
}

bool ActivateListedWindow(EditorFrame& frame, int id)
{
    // The windows are fetched anew, so an id means the same window only while their order is as it
    // was when the items were made.
    const auto windows = frame.ChildWindows();
    const int n = id - FirstWindowMenuId;
    // Ids outside the list are turned down here, so a caller may pass any menu id and learn from
    // the result whether it was a window.
    if (n < 0 || n >= std::ssize(windows))
        return false;
    windows[n]->BringForward();
    return true;
}

void BindListCommands(CommandTable& table)
{
    table.Bind(CommandId::FileListDisplay, FileListDisplay);
    table.Bind(CommandId::FileListAssociates, FileListAssociates);
}

} // namespace jarv
