#pragma once

#include <memory>

namespace jarv {

class CommandTable;
class DialogBase;
class SearchEngine;

/// The Find and the Replace dialog, which outlive the commands that open them. There is at most one of each.
struct SearchDialogs {
    SearchDialogs();
    ~SearchDialogs();

    std::unique_ptr<DialogBase> find;
    std::unique_ptr<DialogBase> replace;
};

/// The Search and Replace families.
void BindSearchCommands(CommandTable& table, SearchEngine& engine, SearchDialogs& dialogs);

} // namespace jarv
