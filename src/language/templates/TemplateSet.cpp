/*
 * Reads, writes and searches one set of templates, and derives the file it lives in from its name.
 * Load runs ReadBody and Save runs WriteBody, which share one layout and must change together. A
 * set is sorted when it is written, not when it is searched.
 */
#include "language/templates/TemplateSet.h"

#include "language/LanguageFiles.h"
#include "text/services/Ascii.h"

#include <algorithm>

namespace jarv {
namespace {

// DefaultName has exactly nine characters and must fit.
constexpr int MaxName = 9;

TemplateEntry ReadEntry(ByteReader& reader)
{
    const std::size_t length = reader.U16();
    TemplateEntry entry;
    entry.keyword = ReadText(reader, TemplateEntry::MaxKeyword);
    entry.expansion = ReadText(reader, TemplateEntry::MaxExpansion);
    // The leading length covers the keyword alone, not the expansion.
    if (length != entry.keyword.size())
        reader.Fail();
    return entry;
}

TemplateSet ReadBody(ByteReader& reader, double version)
{
    TemplateSet set;
    const std::string name = ReadText(reader, MaxName);
    // The default name keeps its spelling, while other names are brought to upper case.
    set.name = IsDefaultSetName(name) ? name : ToUpper(name);
    set.description = ReadText(reader, TemplateSet::MaxDescription);
    set.isDefault = reader.U16() != 0;
    set.useDefaultTemplates = reader.U16() != 0;
    set.ignoreCase = reader.U16() != 0;
    // Of a later version only the fields up to here are read, so its set has no entries.
    if (IsLaterThan(version, TemplateFileKind))
        return set;

    const int count = reader.U16();
    // With more than 63 entries the reader fails and the loop is not entered.
    if (count > TemplateSet::MaxEntries)
        reader.Fail();
    while (reader.Ok() && std::ssize(set.entries) < count)
        set.entries.push_back(ReadEntry(reader));
    return set;
}

ByteWriter WriteBody(const TemplateSet& set)
{
    std::vector<TemplateEntry> entries = set.entries;
    // A copy is sorted, by the case rule of the set. Being stable, the sort leaves the earlier of
    // two equal keywords in front, and that is the one FindExpansion returns.
    std::ranges::stable_sort(entries, [&](const TemplateEntry& a, const TemplateEntry& b) {
        return set.ignoreCase ? LessNoCase(a.keyword, b.keyword) : a.keyword < b.keyword;
    });

    ByteWriter writer;
    WriteText(writer, set.name, MaxName);
    WriteText(writer, set.description, TemplateSet::MaxDescription);
    writer.U16(set.isDefault);
    writer.U16(set.useDefaultTemplates);
    writer.U16(set.ignoreCase);
    writer.U16(entries.size());
    for (const TemplateEntry& entry : entries) {
        writer.U16(entry.keyword.size());
        WriteText(writer, entry.keyword, TemplateEntry::MaxKeyword);
        WriteText(writer, entry.expansion, TemplateEntry::MaxExpansion);
    }
    return writer;
}

} // namespace

const TemplateEntry* TemplateSet::FindExpansion(std::string_view word) const
{
    const auto found = std::ranges::find_if(entries, [&](const TemplateEntry& entry) {
        return ignoreCase ? EqualsNoCase(entry.keyword, word) : entry.keyword == word;
    });
    // The pointer leads into entries and is no longer valid once they change.
    return found == entries.end() ? nullptr : &*found;
}

std::optional<TemplateSet> TemplateSet::Load(const std::string& path)
{
    TemplateSet set;
    const InfoFileResult result =
        ReadInfoFile(path, AnyVersionOf(TemplateFileKind),
                     [&](ByteReader& reader, double version) { set = ReadBody(reader, version); });
    if (result == InfoFileResult::Ok)
        return set;
    // A file that cannot be opened yields no set and no message.
    if (result != InfoFileResult::CannotOpen)
        ReportReadFailure(result, path);
    return std::nullopt;
}

bool TemplateSet::Save(const std::string& path) const
{
    return WriteLanguageFile(path, TemplateFileKind, WriteBody(*this));
}

bool IsDefaultSetName(std::string_view name)
{
    // Keys are compared, not full names, so a name that merely shares the key of DefaultName
    // counts as the default too.
    return ExtensionKey(name) == ExtensionKey(TemplateSet::DefaultName);
}

std::string TemplateFilePath(std::string_view name)
{
    // Windows file names cannot hold the '<' and '>' of DefaultName, so the default set is kept in
    // JARVJDT.TPL.
    return ConfigurationFilePath(
        "JARV" + ExtensionKey(IsDefaultSetName(name) ? TemplateSet::DefaultFileKey : name) + ".TPL");
}

} // namespace jarv
