/*
 * Remembers closed files in two slots that are overwritten in turn, stores them in the INI file
 * and lists them in the File menu above Exit. A change to the slots rebuilds that part of the
 * menu, while the numbered commands look up their path only when they are run.
 */
#include "shell/frame/RecentFiles.h"

#include "editor/CommandContext.h"
#include "editor/CommandTable.h"
#include "editor/EditorFrame.h"
#include "resources/Menus.h"
#include "text/files/Paths.h"
#include "text/services/IniFile.h"

#include <algorithm>

namespace jarv {
namespace {

constexpr std::string_view Section = "History";
constexpr std::string_view NextSlotKey = "MenuIndex";

std::string FileKey(int slot)
{
    return "MenuFile:" + std::to_string(slot);
}

} // namespace

RecentFiles::RecentFiles(KitMenu& fileMenu) : menu_(fileMenu)
{
    for (int slot = 0; slot < std::ssize(files_); ++slot)
        files_[slot] = TheIniFile->ReadString(Section, FileKey(slot));
    // The stored index counts only if there is a file to go with it. It is used as an array index,
    // hence the clamp to 0 or 1.
    if (!files_[0].empty() || !files_[1].empty())
        nextSlot_ = std::clamp(TheIniFile->ReadInt(Section, NextSlotKey, 0), 0, 1);
    UpdateMenu();
}

void RecentFiles::AddRecentFile(const std::string& path)
{
    // A file that is already listed changes neither the slots nor whose turn it is.
    if (std::ranges::any_of(files_, [&](const std::string& file) { return SamePath(file, path); }))
        return;
    files_[nextSlot_] = path;
    // Switches between 0 and 1. Starting at slot 0, adding A, B and C leaves C in slot 0 and B in
    // slot 1.
    nextSlot_ = 1 - nextSlot_;
    UpdateMenu();
}

void RecentFiles::SaveRecentFiles() const
{
    for (int slot = 0; slot < std::ssize(files_); ++slot)
        TheIniFile->WriteString(Section, FileKey(slot), files_[slot]);
    TheIniFile->WriteInt(Section, NextSlotKey, nextSlot_);
}

std::string RecentFiles::FileAt(int slot) const
{
    // Nine commands are bound but there are only two slots; the others get an empty path and open
    // nothing.
    return slot < std::ssize(files_) ? files_[slot] : "";
}

void RecentFiles::UpdateMenu()
{
    // The files and their separator stand between the separator that follows Print, and Exit.
    std::vector<MenuItem> items = menu_.Items();
    const MenuItem exit = items.back();
    // The 2 steps over Print and its separator. All that follows goes, so that a rebuild does not
    // list files twice; Exit must be the last item, as it is put back from the copy.
    items.erase(std::ranges::find(items, MenuId(CommandId::FilePrint), &MenuItem::id) + 2, items.end());

    for (int slot = 0; slot < std::ssize(files_); ++slot) {
        // The command comes from the slot and not from the position in the menu, so an empty first
        // slot does not renumber the second.
        if (!files_[slot].empty())
            items.push_back(
                {MenuId(NthCommand(CommandId::FileReload1, slot)), EscapeMnemonics(files_[slot])});
    }
    // Without files the last item is still the separator after Print, and a second one is not
    // wanted.
    if (items.back().id != 0)
        items.emplace_back();
    items.push_back(exit);
    menu_.SetItems(items);
}

void BindRecentFileCommands(CommandTable& table, const RecentFiles& files)
{
    // The handler keeps a reference, so files must outlive the table's use of it.
    table.BindNumbered(CommandId::FileReload1, 9, [&files](CommandContext& context, int slot) {
        if (const std::string path = files.FileAt(slot); !path.empty())
            context.Frame().OpenDocument(path);
        context.SuppressRefresh();
        return true;
    });
}

} // namespace jarv
