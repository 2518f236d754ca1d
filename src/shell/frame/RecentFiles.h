#pragma once

#include <array>
#include <string>

namespace jarv {

class CommandTable;
class KitMenu;

/// The last two files that were closed, as the File menu shows them. They are kept in the INI file.
class RecentFiles {
public:
    explicit RecentFiles(KitMenu& fileMenu);

    void AddRecentFile(const std::string& path);
    void SaveRecentFiles() const;

    /// Empty when that slot holds none.
    std::string FileAt(int slot) const;

private:
    void UpdateMenu();

    KitMenu& menu_;
    std::array<std::string, 2> files_;
    int nextSlot_ = 0;
};

void BindRecentFileCommands(CommandTable& table, const RecentFiles& files);

} // namespace jarv
