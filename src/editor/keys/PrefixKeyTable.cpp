#include "editor/keys/PrefixKeyTable.h"

#include "editor/keys/KeyBindingMap.h"
#include "editor/keys/WordLine.h"
#include "kit/system/FileSystem.h"
#include "text/services/Options.h"

#include <algorithm>

namespace jarv {
namespace {

constexpr std::size_t MaxNameLength = 9;
constexpr std::string_view CommentCharacters = "/;#";

} // namespace

PrefixKeyTable PrefixKeyTable::Load()
{
    const std::string text =
        ReadFile(TheOptions->OwnFile(ProgramDirectory::Configuration, "prefix.dat")).value_or("");
    PrefixKeyTable table;
    for (const WordLine& line : WordLine::ReadAll(text)) {
        const std::string_view name = line.Word(0);
        const auto stroke = line.Stroke(1);
        const bool isComment = name.find_first_of(CommentCharacters) == 0;
        if (stroke && !isComment && table.entries_.size() < KeyBindingMap::MaxTables)
            table.entries_.push_back({std::string(name.substr(0, MaxNameLength)), *stroke});
    }
    return table;
}

std::string PrefixKeyTable::PrefixText(KeyStroke prefix) const
{
    const auto entry = std::ranges::find(entries_, prefix, &Entry::stroke);
    if (entry == entries_.end() || prefix.key == Key::None || prefix.modifiers == Modifiers::None)
        return {};
    return entry->name + ' ';
}

} // namespace jarv
