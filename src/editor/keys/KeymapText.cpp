#include "editor/keys/KeymapText.h"

#include "editor/keys/WordLine.h"
#include "text/services/Messages.h"

#include <algorithm>

namespace jarv {
namespace {

constexpr const char* LineEnd = "\r\n";

std::string StrokeLine(KeyStroke stroke, std::string_view rest)
{
    return ZeroPadded(static_cast<int>(stroke.key), 4) + ' ' +
           ZeroPadded(static_cast<int>(stroke.modifiers), 3) + ' ' + std::string(rest) + LineEnd;
}

/// Takes the table's lines off the front. Bindings beyond the limit are passed over unread.
std::optional<KeymapTable> TakeTable(std::span<const WordLine>& lines)
{
    if (lines.empty())
        return std::nullopt;
    const auto prefix = lines.front().Stroke(0);
    const auto count = lines.front().Number(2);
    if (!prefix || !count || *count >= lines.size())
        return std::nullopt;

    KeymapTable table{*prefix};
    for (const WordLine& line : lines.subspan(1, std::min<std::size_t>(*count, KeyBindingMap::MaxBindings))) {
        const auto stroke = line.Stroke(0);
        if (!stroke)
            return std::nullopt;
        table.bindings.push_back({*stroke, CommandTableIdByName(line.Word(2))});
    }
    lines = lines.subspan(1 + *count);
    return table;
}

} // namespace

std::string ExportKeymapText(const KeyBindingMap& keymap)
{
    const KeymapFlags& flags = keymap.Flags();
    std::string text = std::to_string(flags.allowCuaMarking) + ' ' +
                       std::to_string(flags.keyPressRemovesMark) + ' ' +
                       std::to_string(flags.cutCopyRemovesMark) + LineEnd;
    text += std::to_string(keymap.Tables().size()) + LineEnd;
    for (KeymapTable table : keymap.Tables()) {
        std::ranges::stable_sort(table.bindings, {}, &KeyBinding::command);
        text += StrokeLine(table.prefix, ZeroPadded(std::ssize(table.bindings), 5));
        for (const KeyBinding& binding : table.bindings)
            text += StrokeLine(binding.stroke, CommandName(binding.command));
    }
    return text;
}

std::optional<KeyBindingMap> ImportKeymapText(std::string_view text)
{
    const std::vector<WordLine> lines = WordLine::ReadAll(text);
    const auto tableCount = lines.size() >= 2 ? lines[1].Number(0) : std::nullopt;
    if (!tableCount)
        return std::nullopt;
    const auto flag = [&](std::size_t index) { return lines[0].Number(index).value_or(1) != 0; };

    std::vector<KeymapTable> tables;
    const std::size_t readCount = std::min<std::size_t>(*tableCount, KeyBindingMap::MaxTables);
    for (auto rest = std::span(lines).subspan(2); tables.size() < readCount;) {
        auto table = TakeTable(rest);
        if (!table)
            return std::nullopt;
        tables.push_back(std::move(*table));
    }
    return KeyBindingMap::FromTables({flag(0), flag(1), flag(2)}, std::move(tables));
}

} // namespace jarv
