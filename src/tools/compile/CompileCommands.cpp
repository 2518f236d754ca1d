/*
 * Keeps a list of compile commands, one for each file extension, and stores it in numbered entries
 * of an INI section. Store turns a line from the user into an extension and a format, and refuses
 * a second command for the same extension; FormatFor and DisplayTexts work from that list. A
 * command with an empty extension serves files that have none of their own.
 */
#include "tools/compile/CompileCommands.h"

#include "text/services/Ascii.h"
#include "text/services/IniFile.h"
#include "text/services/Messages.h"
#include "tools/compile/CommandFormat.h"

#include <algorithm>

namespace jarv {
namespace {

std::string KeyOf(int slot)
{
    return "Command" + std::to_string(slot);
}

} // namespace

CompileCommands CompileCommands::Read(std::string_view section)
{
    CompileCommands commands;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const std::string text = TheIniFile->ReadString(section, KeyOf(slot));
        // An entry such as "cpp|cl %s" is split at its first bar, so the format may contain
        // further bars. Entries without a format are skipped, which closes up any gaps between
        // slots.
        if (const std::size_t bar = text.find('|'); bar != text.npos && bar + 1 < text.size())
            commands.slots_.push_back({text.substr(0, bar), text.substr(bar + 1)});
    }
    return commands;
}

void CompileCommands::Write(std::string_view section) const
{
    std::vector<Slot> slots = slots_;
    // Unused slots are written as a bare "|", which overwrites commands deleted since the last
    // time and is skipped by Read.
    slots.resize(SlotCount);
    for (int n = 0; const Slot& slot : slots)
        TheIniFile->WriteString(section, KeyOf(n++), slot.extension + '|' + slot.format);
}

std::string CompileCommands::FormatFor(std::string_view extension) const
{
    // Falls back on the command without an extension; if there is none either, the format is
    // empty.
    const auto index = Find(extension) ? Find(extension) : Find("");
    return index ? slots_[*index].format : "";
}

std::vector<std::string> CompileCommands::DisplayTexts() const
{
    std::vector<std::string> texts;
    for (const Slot& slot : slots_) {
        const std::string sample = slot.extension.empty() ? "SAMPLE" : "SAMPLE." + ToUpper(slot.extension);
        texts.push_back(FillFormat(slot.format, sample).Text());
    }
    return texts;
}

std::optional<std::string> CompileCommands::Store(std::string_view line, std::optional<int> index)
{
    // The limit applies only to a new command; one that replaces another needs no free slot.
    if (!index && std::ssize(slots_) == SlotCount)
        return LoadFormattedMessage(Text::TooManyCompileCommands);
    const auto command = SampleCommand::Parse(line);
    if (!command)
        return LoadFormattedMessage(Text::CompileCommandLacksFile);

    // The extension starts after the first dot: "SAMPLE.CPP" gives "CPP", and a plain "SAMPLE"
    // gives the empty extension of the fallback command.
    const std::size_t dot = command->sample.find('.');
    const std::string extension = dot == std::string::npos ? "" : command->sample.substr(dot + 1);
    // A command being edited may keep its own extension. For a new one the index is empty, so any
    // match is a rival.
    if (const auto rival = Find(extension); rival && rival != index)
        return LoadFormattedMessage(Text::CompileExtensionExists,
                                    extension.empty() ? "   " : ToUpper(extension));

    (index ? slots_[*index] : slots_.emplace_back()) = {extension, command->format};
    return std::nullopt;
}

void CompileCommands::Delete(int index)
{
    // The index must be that of an existing command; those behind it move down by one.
    slots_.erase(slots_.begin() + index);
}

std::optional<int> CompileCommands::Find(std::string_view extension) const
{
    // Case is ignored, so "cpp" and "CPP" share one command.
    const auto slot = std::ranges::find_if(
        slots_, [&](const Slot& each) { return EqualsNoCase(each.extension, extension); });
    return slot == slots_.end() ? std::nullopt : std::optional(static_cast<int>(slot - slots_.begin()));
}

} // namespace jarv
