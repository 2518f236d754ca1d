#include "editor/keys/KeymapFile.h"

#include "kit/ui/KitApplication.h"
#include "text/files/InfoFile.h"
#include "text/files/Paths.h"
#include "text/services/Ascii.h"
#include "text/services/Options.h"
#include "text/services/StatusReporter.h"

#include <algorithm>
#include <set>

namespace jarv {
namespace {

constexpr double FirstVersionWithMarkFlags = 1.01;

std::string NormalName(std::string_view name)
{
    std::string normal = ToLower(name.substr(0, name.find('.')));
    if (!normal.empty())
        normal.front() = ToUpper(normal.front());
    return normal;
}

KeyStroke ReadStroke(ByteReader& records)
{
    return {Key{records.U16()}, Modifiers{records.U16()}};
}

constexpr std::size_t BindingSize = 6;

/// Bindings beyond the limit are passed over, so the next table is read where it starts.
KeymapTable ReadTable(ByteReader& records)
{
    KeymapTable table{ReadStroke(records)};
    const std::size_t count = records.U16();
    for (std::size_t n = 0; n < std::min(count, KeyBindingMap::MaxBindings) && records.Ok(); ++n)
        table.bindings.push_back({ReadStroke(records), CommandId{records.U16()}});
    if (count > KeyBindingMap::MaxBindings)
        records.Bytes((count - KeyBindingMap::MaxBindings) * BindingSize);
    return table;
}

std::optional<KeyBindingMap> ReadKeymap(ByteReader& records, double version)
{
    KeymapFlags flags;
    flags.allowCuaMarking = records.U16() != 0;
    if (version >= FirstVersionWithMarkFlags) {
        flags.keyPressRemovesMark = records.U16() != 0;
        flags.cutCopyRemovesMark = records.U16() != 0;
    }
    // Tables beyond the limit are the file's last bytes, and are not read.
    const std::size_t tableCount = std::min<std::size_t>(records.U16(), KeyBindingMap::MaxTables);
    std::vector<KeymapTable> tables;
    for (std::size_t n = 0; n < tableCount && records.Ok(); ++n)
        tables.push_back(ReadTable(records));

    auto keymap = KeyBindingMap::FromTables(flags, std::move(tables));
    if (!keymap)
        records.Fail();
    return keymap;
}

void WriteStroke(ByteWriter& records, KeyStroke stroke)
{
    records.U16(static_cast<unsigned>(stroke.key));
    records.U16(static_cast<unsigned>(stroke.modifiers));
}

ByteWriter KeymapRecords(const KeyBindingMap& keymap)
{
    ByteWriter records;
    records.U16(keymap.Flags().allowCuaMarking);
    records.U16(keymap.Flags().keyPressRemovesMark);
    records.U16(keymap.Flags().cutCopyRemovesMark);
    records.U16(static_cast<unsigned>(keymap.Tables().size()));
    for (const KeymapTable& table : keymap.Tables()) {
        WriteStroke(records, table.prefix);
        records.U16(static_cast<unsigned>(table.bindings.size()));
        for (const KeyBinding& binding : table.bindings) {
            WriteStroke(records, binding.stroke);
            records.U16(static_cast<unsigned>(binding.command));
        }
    }
    return records;
}

} // namespace

bool IsValidKeymapName(std::string_view name)
{
    return IsValidFileName(name) && IsValidFileName(NormalName(name)) && name.find(' ') == name.npos;
}

std::string KeymapFilePath(std::string_view name)
{
    const std::string fileName = NormalName(name) + ".BND";
    return IsValidFileName(fileName) ? TheOptions->OwnFile(ProgramDirectory::Configuration, fileName) : "";
}

std::vector<std::string> KeymapNames()
{
    const std::string directory = TheOptions->Directory(ProgramDirectory::Configuration);
    std::set<std::string> names;
    for (const std::string& file : FindFiles(directory, "*.BND", CaseMode::Ignore))
        names.insert(NormalName(file));
    return {names.begin(), names.end()};
}

std::optional<KeyBindingMap> LoadKeymapFile(std::string_view name)
{
    std::optional<KeyBindingMap> keymap;
    const auto read = [&](ByteReader& records, double version) { keymap = ReadKeymap(records, version); };

    switch (ReadInfoFile(KeymapFilePath(name), KeymapFileKind, read)) {
    case InfoFileResult::Ok:
        return keymap;
    case InfoFileResult::CannotOpen:
        Report(Text::InfoFileOpenFailed, ReportKind::HeldError, NormalName(name));
        break;
    case InfoFileResult::Corrupt:
        Report(Text::InfoFileCorrupt, ReportKind::HeldError, NormalName(name));
        break;
    case InfoFileResult::NewerVersion:
        ShowMessageBox(LoadFormattedMessage(Text::KeymapCorrupt, NormalName(name)), ErrorCaption,
                       MessageStyle::Error);
        break;
    }
    return std::nullopt;
}

bool SaveKeymapFile(const KeyBindingMap& keymap, std::string_view name)
{
    const WaitCursor wait;
    if (WriteInfoFile(KeymapFilePath(name), KeymapFileKind, KeymapRecords(keymap)))
        return true;
    Report(Text::InfoFileCreateFailed, ReportKind::HeldError, NormalName(name));
    return false;
}

} // namespace jarv
