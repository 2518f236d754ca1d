/*
 * Stores keyboard macros as a run of fixed-size records in an info file, and asks the user which
 * file to use. ReadEvent and WriteEvent are mirror images: the same four 16-bit fields in the same
 * order, so a change to one needs the same change in the other. Reading hands out its events only
 * when ReadInfoFile gives an accepted result.
 */
#include "macro/keys/KeyMacroFile.h"

#include "controls/FileDialog.h"
#include "text/files/InfoFile.h"
#include "text/files/Paths.h"
#include "text/services/Options.h"
#include "text/services/StatusReporter.h"

namespace jarv {
namespace {

constexpr std::string_view Filters = "Macro Files (*.mac)|*.mac|All Files (*.*)|*.*|";

enum EventKind : std::uint16_t { CharacterEvent = 0, CommandEvent = 1 };

// Other modifier bits are masked out both on writing and on reading.
constexpr auto StoredModifiers = static_cast<unsigned>(Modifiers::Ctrl | Modifiers::Alt);

KeyMacroEvent ReadEvent(ByteReader& records)
{
    // All four fields are read before the kind is looked at, because the kind comes last. Each
    // event thus takes 8 bytes, whichever kind it is.
    const auto character = static_cast<char>(records.U16());
    const auto modifiers = static_cast<Modifiers>(records.U16() & StoredModifiers);
    const auto command = static_cast<CommandId>(records.U16());
    const std::uint16_t kind = records.U16();
    if (kind == CharacterEvent)
        return TypedCharacter{character, modifiers};
    // An unknown kind marks the reader as failed, which ends the loop in ReadKeyMacroFile; the
    // value returned below is then only a filler.
    if (kind != CommandEvent)
        records.Fail();
    return command;
}

void WriteEvent(ByteWriter& records, const KeyMacroEvent& event)
{
    const auto* typed = std::get_if<TypedCharacter>(&event);
    // Going through unsigned char keeps a character above 127 from being sign-extended: 0xE9 is
    // stored as 233, not 65513.
    records.U16(typed ? static_cast<unsigned char>(typed->character) : 0);
    records.U16(typed ? static_cast<unsigned>(typed->modifiers) & StoredModifiers : 0);
    records.U16(typed ? 0 : static_cast<unsigned>(std::get<CommandId>(event)));
    records.U16(typed ? CharacterEvent : CommandEvent);
}

} // namespace

std::optional<KeyMacroEvents> ReadKeyMacroFile(const std::string& path)
{
    KeyMacroEvents events;
    const InfoFileResult result = ReadInfoFile(path, KeyMacroFileKind, [&](ByteReader& records, double) {
        while (records.Ok() && !records.AtEnd())
            events.push_back(ReadEvent(records));
    });
    if (result == InfoFileResult::Ok || result == InfoFileResult::NewerVersion)
        return events;

    Report(result == InfoFileResult::CannotOpen ? Text::MacroLoadFailed : Text::InfoFileCorrupt,
           ReportKind::HeldError, path);
    return std::nullopt;
}

bool WriteKeyMacroFile(const std::string& path, const KeyMacroEvents& events)
{
    ByteWriter records;
    for (const KeyMacroEvent& event : events)
        WriteEvent(records, event);
    return SaveInfoFile(path, KeyMacroFileKind, records);
}

std::optional<std::string> ChooseKeyMacroFile(KitWindow& owner, std::string_view purpose)
{
    // A named local, so that the guard lasts until the dialog has closed.
    const DirectoryGuard macros(TheOptions->Directory(ProgramDirectory::Macros));
    Report(Text::SelectFileName, ReportKind::Information, "macro", purpose);
    return OpenFileDialog(owner, "Load Macro", Filters, HelpNumber::LoadMacro).Run();
}

std::optional<std::string> ChooseNewKeyMacroFile(KitWindow& owner)
{
    const DirectoryGuard macros(TheOptions->Directory(ProgramDirectory::Macros));
    Report(Text::SelectFileName, ReportKind::Information, "macro", "saved.");
    return SaveAsFileDialog(owner, "Save Macro", Filters, HelpNumber::SaveMacro).Run();
}

} // namespace jarv
