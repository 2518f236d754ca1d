#include "editor/keys/KeyBindingMap.h"

#include "editor/keys/KeymapFile.h"
#include "kit/ui/KitMenu.h"
#include "text/services/Options.h"

#include <algorithm>

namespace jarv {
namespace {

auto FindTable(auto& tables, KeyStroke prefix)
{
    return std::ranges::find(tables, prefix, &KeymapTable::prefix);
}

/// Keeps the binding that is in force: a hidden one would show in menus, and surface when the order changes.
std::vector<KeyBinding> OneForEachKey(const std::vector<KeyBinding>& bindings)
{
    std::vector<KeyBinding> kept;
    for (const KeyBinding& binding : bindings) {
        const auto earlier = std::ranges::find(kept, binding.stroke, &KeyBinding::stroke);
        if (earlier == kept.end())
            kept.push_back(binding);
        else if (earlier->command == CommandId::None)
            *earlier = binding;
    }
    return kept;
}

/// Whether the command's menu item shows its key.
bool IsMenuHintCommand(CommandId id)
{
    using enum CommandId;
    static constexpr CommandId commands[] = {
        FileNew,
        FileOpen,
        FileClose,
        FileSave,
        FileSaveAs,
        FilePrint,
        FileExit,
        Undo,
        Redo,
        MarkCutEx,
        MarkCopyEx,
        MarkPasteEx,
        MarkDelete,
        SearchWordCurrent,
        ReplaceWordCurrent,
        SearchNext,
        SearchPrevious,
        BraceMatch,
        LineGoto,
        BookMarkGoto,
        LineWrapToggle,
        FunctionFindAll,
        FunctionFindNext,
        FunctionFindPrevious,
        FileOpenInLine,
        FileListAssociates,
        FileListDisplay,
        StandardOutputView,
        ProjectOutputView,
        CompilerOutputView,
        CompilerOutputNext,
        CompilerOutputPrevious,
        MacroExecuteScript,
        MacroLoad,
        MacroSave,
        MacroPlay,
        MacroRecordToggle,
        MacroRepeat,
        ToolsCommand,
        ToolsShell,
        CompilerCompile,
        ProjectMake,
        SpellingDocument,
        SpellingWordCurrent,
        WindowCloseAll,
        WindowNext,
        WindowPrevious,
        HelpIndex,
        HelpQuickSearch,
        HelpQuickHelp,
    };
    return (id >= MacroExecute1 && id <= MacroExecute15) || (id >= ToolsExecute1 && id <= ToolsExecute15) ||
           std::ranges::find(commands, id) != std::end(commands);
}

} // namespace

KeyBindingMap KeyBindingMap::Default()
{
    KeyBindingMap keymap;
    keymap.tables_.front().bindings.assign(DefaultKeyBindings().begin(), DefaultKeyBindings().end());
    return keymap;
}

std::optional<KeyBindingMap> KeyBindingMap::FromTables(KeymapFlags flags, std::vector<KeymapTable> tables)
{
    if (tables.empty())
        tables.emplace_back();
    const auto isSound = [&](const KeymapTable& table) {
        return table.bindings.size() <= MaxBindings && &*FindTable(tables, table.prefix) == &table;
    };
    if (tables.size() > MaxTables || tables.front().prefix != NoPrefix ||
        !std::ranges::all_of(tables, isSound))
        return std::nullopt;

    for (KeymapTable& table : tables)
        table.bindings = OneForEachKey(table.bindings);

    KeyBindingMap keymap;
    keymap.flags_ = flags;
    keymap.tables_ = std::move(tables);
    return keymap;
}

std::optional<KeyBindingMap> KeyBindingMap::FromName(std::string_view name)
{
    if (name == DefaultKeymapName)
        return Default();
    auto keymap = LoadKeymapFile(name);
    if (keymap)
        keymap->prefixNames_ = PrefixKeyTable::Load();
    return keymap;
}

CommandId KeyBindingMap::TranslateKey(KeyStroke stroke)
{
    if (IsPrefixPending() || !IsPrefixKey(stroke))
        return LookupInTable(pendingPrefix_, stroke);
    pendingPrefix_ = stroke;
    return CommandId::PrefixPending;
}

bool KeyBindingMap::IsPrefixKey(KeyStroke stroke) const
{
    return stroke != NoPrefix && FindTable(tables_, stroke) != tables_.end();
}

CommandId KeyBindingMap::LookupInTable(KeyStroke prefix, KeyStroke stroke) const
{
    const auto table = FindTable(tables_, prefix);
    if (table == tables_.end())
        return CommandId::None;
    const auto found = std::ranges::find_if(table->bindings, [&](const KeyBinding& binding) {
        return binding.stroke == stroke && binding.command != CommandId::None;
    });
    return found != table->bindings.end() ? found->command : CommandId::None;
}

bool KeyBindingMap::BindKey(KeyStroke prefix, KeyBinding binding)
{
    if (prefix == NoPrefix && IsPrefixKey(binding.stroke))
        return false;
    auto table = FindTable(tables_, prefix);
    if (table == tables_.end()) {
        if (tables_.size() == MaxTables)
            return false;
        table = tables_.insert(table, {prefix});
    }

    auto& bindings = table->bindings;
    const auto existing = std::ranges::find(bindings, binding.stroke, &KeyBinding::stroke);
    if (existing != bindings.end())
        *existing = binding;
    else if (bindings.size() < MaxBindings)
        bindings.push_back(binding);
    else
        return false;
    return true;
}

bool KeyBindingMap::UnbindKey(KeyStroke prefix, KeyStroke stroke)
{
    const auto table = FindTable(tables_, prefix);
    if (table == tables_.end())
        return false;
    auto& bindings = table->bindings;
    const auto found = std::ranges::find(bindings, stroke, &KeyBinding::stroke);
    if (found == bindings.end())
        return false;

    *found = bindings.back();
    bindings.pop_back();
    if (bindings.empty() && prefix != NoPrefix)
        tables_.erase(table);
    return true;
}

std::string KeyBindingMap::BindingText(CommandId command) const
{
    for (const KeymapTable& table : tables_) {
        const auto found = std::ranges::find(table.bindings, command, &KeyBinding::command);
        if (found == table.bindings.end())
            continue;
        const auto text = KeyText(found->stroke);
        return text ? prefixNames_.PrefixText(table.prefix) + *text : std::string();
    }
    return {};
}

void KeyBindingMap::UpdateMenuHints(KitMenu& menu) const
{
    for (const MenuItem& item : menu.Items()) {
        const auto command = static_cast<CommandId>(item.id);
        if (!IsMenuHintCommand(command))
            continue;
        std::string text = item.text.substr(0, item.text.find('\t'));
        if (const std::string keys = BindingText(command); !keys.empty())
            text += '\t' + keys;
        if (text != item.text)
            menu.SetText(item.id, text);
    }
}

} // namespace jarv
